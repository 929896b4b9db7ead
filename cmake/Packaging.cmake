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
endif()
# The manual keeps its place below docs/, so that the README's link to it still works.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${FSL_DOC_DESTINATION})
install(FILES ${CMAKE_SOURCE_DIR}/docs/manual.md DESTINATION ${FSL_DOC_DESTINATION}/docs)
if(WIN32)
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
endif()

set(CPACK_PACKAGE_NAME fslumara)
set(CPACK_PACKAGE_VENDOR "The fslumara developers")
# Debian wants a name and a mail address; .invalid until the project has a real one.
set(FSL_PACKAGE_MAINTAINER "The fslumara developers <maintainers@fslumara.invalid>"
    CACHE STRING "Maintainer of the packages (name <address>)")
set(CPACK_PACKAGE_CONTACT ${FSL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Maintains the scenery library (scenery.cfg) of the FS9 and FSX flight simulators")
# Line ends kept short for the Debian control file, which shows them as they are (with a
# blank in front, and no more than 80 characters).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "fslumara adds, removes, reorders, activates and checks the scenery areas\n"
  "of a flight simulator's scenery.cfg, copies scenery folders into place\n"
  "and takes them out again, and saves and restores whole configurations:\n"
  "one command per run, batch files or an interactive console mode. The\n"
  "Linux build works on the Wine prefix that holds the simulator.")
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
  # The manual sends Linux users to winepath and wineboot; the program itself needs no Wine.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
  find_program(FSL_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(FSL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libstdc++6 (>= 12)")
  endif()
endif()

if(NOT WIN32)
  include(cmake/DebianDocs.cmake)
endif()

include(CPack)
