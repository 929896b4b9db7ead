# The documents Debian's policy asks of a package, made at configure time into the build
# folder: the machine-readable copyright file (its licence text is LICENSE's), the changelog
# of a native package and the man page, both compressed as policy wants (gzip -9n: the
# best compression and no time stamp, so that the same sources give the same package).
set(FSL_DEBIAN_DIR ${CMAKE_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${FSL_DEBIAN_DIR})

# LICENSE: a title, a blank line, the copyright line, a blank line, then the licence.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE FSL_LICENSE)
if(NOT FSL_LICENSE MATCHES "^[^\n]*\n\nCopyright \\(c\\) ([^\n]*)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE does not start with a title and a copyright line")
endif()
set(FSL_COPYRIGHT_HOLDER ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" FSL_LICENSE_TEXT)
# The licence as a field's continuation lines: each behind a blank, an empty one as " .".
string(REPLACE "\n\n" "\n.\n" FSL_LICENSE_TEXT "${FSL_LICENSE_TEXT}")
string(REPLACE "\n" "\n " FSL_LICENSE_TEXT " ${FSL_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright.in ${FSL_DEBIAN_DIR}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${FSL_DEBIAN_DIR}/changelog @ONLY)

# fsl_gzip(SOURCE TARGET): TARGET is SOURCE compressed, made again when SOURCE changes.
function(fsl_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${target}
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
fsl_gzip(${FSL_DEBIAN_DIR}/changelog ${FSL_DEBIAN_DIR}/changelog.gz)
fsl_gzip(${CMAKE_SOURCE_DIR}/docs/fslumara.1 ${FSL_DEBIAN_DIR}/fslumara.1.gz)

install(FILES ${FSL_DEBIAN_DIR}/copyright ${FSL_DEBIAN_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${FSL_DEBIAN_DIR}/fslumara.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
