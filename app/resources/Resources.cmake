# The version resource and the application manifest of fslumara.exe, made with windres from
# the project's version, so that Explorer's properties and installers that check versions
# see the same version as the banner.
enable_language(RC)

set(FSL_VERSION_PARTS ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND FSL_VERSION_PARTS 0)
  else()
    list(APPEND FSL_VERSION_PARTS ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN FSL_VERSION_PARTS "," FSL_VERSION_COMMAS)
list(JOIN FSL_VERSION_PARTS "." FSL_FILE_VERSION)
set(FSL_FILE_DESCRIPTION "Scenery library tool for the FS9 and FSX flight simulators")
set(FSL_COMPANY "The fslumara developers")
# The banner's copyright line, from the header the program itself uses.
file(STRINGS ${CMAKE_SOURCE_DIR}/frame/copyright.h FSL_COPYRIGHT_LINE REGEX "kCopyright\\[\\] = ")
string(REGEX MATCH "\"[^\"]*\"" FSL_COPYRIGHT "${FSL_COPYRIGHT_LINE}")
string(REPLACE "\"" "" FSL_COPYRIGHT "${FSL_COPYRIGHT}")

set(FSL_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/fslumara.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fslumara.manifest ${FSL_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fslumara.rc.in ${CMAKE_CURRENT_BINARY_DIR}/fslumara.rc @ONLY)
target_sources(fslumara PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/fslumara.rc)

if(FSL_BUILD_TESTS)
  find_program(FSL_WRESTOOL wrestool)
  find_package(Python3 COMPONENTS Interpreter)
  if(FSL_WRESTOOL AND Python3_FOUND)
    add_test(NAME app_exe_resources
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_exe_resources.py
              $<TARGET_FILE:fslumara> ${FSL_FILE_VERSION})
  else()
    message(WARNING "wrestool (icoutils) or Python missing: the resources of fslumara.exe are not checked")
  endif()
endif()
