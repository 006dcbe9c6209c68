# The Debian package (`make package`, or `cpack -G DEB` in a build folder):
# build/sorabun_<version>_amd64.deb with the install rules of packaging/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorabun)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Sorabun")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename the files of a folder one after another")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME sorabun)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Sorabun developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The first line of Description is the summary above; CPack indents these.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Sorabun lists the files of one folder and walks down the list: for each
file a small window shows its old name, takes the new one and shows the
complete new name as you type, optionally numbered (01, 02, ...) and with
the extension kept, unified or dropped. It never replaces a file.

The windows are in Japanese.")
# The libraries come from the binary (dpkg-shlibdeps: Qt, exiv2 and
# libavformat for the shooting times among them); what is loaded at run
# time and shows no link is listed in runtime-packages.txt, which `make run`
# installs from as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/runtime-packages.txt runtime_packages REGEX "^(depends|recommends) ")
set(runtime_depends "")
set(runtime_recommends "")
foreach(line IN LISTS runtime_packages)
  string(REGEX MATCH "^([a-z]+) (.+)$" _ "${line}")
  list(APPEND runtime_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
list(JOIN runtime_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN runtime_recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)

include(CPack)
