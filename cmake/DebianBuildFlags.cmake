# Debian's build flags for a program it would ship: the compiler's and the linker's
# hardening (fortified functions, stack protector, read-only relocations, immediate
# binding), as dpkg-buildflags gives them with every hardening feature asked for. The
# release preset, which the packages are made from, asks for them (FSL_DEBIAN_BUILD_FLAGS).
option(FSL_DEBIAN_BUILD_FLAGS "Compile and link with Debian's hardening flags (dpkg-buildflags)" OFF)
if(FSL_DEBIAN_BUILD_FLAGS)
  find_program(FSL_DPKG_BUILDFLAGS dpkg-buildflags)
endif()
# Elsewhere than on Debian the release build (scripts/demo's too) still builds, without them;
# the package check's lintian tells a .deb made so.
if(FSL_DEBIAN_BUILD_FLAGS AND NOT FSL_DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: built without Debian's hardening flags")
elseif(FSL_DEBIAN_BUILD_FLAGS)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${FSL_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE FSL_DEB_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${FSL_DEB_CPPFLAGS} ${FSL_DEB_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${FSL_DEB_LDFLAGS}")
endif()
