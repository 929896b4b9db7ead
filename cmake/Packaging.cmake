# Installation of the documentation and the packages made from it with CPack: a ZIP for
# Windows; a .tar.gz and a .deb for Linux. The version is the project's (project(VERSION)),
# the same that the banner shows.
include(GNUInstallDirs)

if(WIN32)
  # A Windows user unpacks one folder: the program below bin\, the texts beside it.
  set(FSL_DOC_DESTINATION .)
  set(FSL_LICENSE_NAME LICENSE.txt)
else()
  set(FSL_DOC_DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(FSL_LICENSE_NAME LICENSE)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/fslumara.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
# The manual keeps its place below docs/, so that the README's link to it still works.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${FSL_DOC_DESTINATION})
install(FILES ${CMAKE_SOURCE_DIR}/docs/manual.md DESTINATION ${FSL_DOC_DESTINATION}/docs)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${FSL_DOC_DESTINATION}
        RENAME ${FSL_LICENSE_NAME})

set(CPACK_PACKAGE_NAME fslumara)
set(CPACK_PACKAGE_VENDOR "The fslumara developers")
# Debian wants a name and a mail address; .invalid until the project has a real one.
set(FSL_PACKAGE_MAINTAINER "The fslumara developers <maintainers@fslumara.invalid>"
    CACHE STRING "Maintainer of the packages (name <address>)")
set(CPACK_PACKAGE_CONTACT ${FSL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Maintains the scenery library (scenery.cfg) of the FS9 and FSX flight simulators")
# Line ends kept short for the Debian control file, which shows them as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "fslumara adds, removes, reorders, activates and checks the scenery areas of a\n"
  "flight simulator's scenery.cfg, copies scenery folders into place and takes them\n"
  "out again, and saves and restores whole configurations: one command per run, batch\n"
  "files or an interactive console mode. The Linux build works on the Wine prefix\n"
  "that holds the simulator.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES TRUE)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  find_program(FSL_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(FSL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libstdc++6 (>= 12)")
  endif()
endif()

include(CPack)
