# Installing the game under a prefix (cmake --install) and packing it as a .deb (cpack).
# The installed program finds its assets in <prefix>/share/railmoor/assets and keeps saves and
# logs in the player's XDG data folder, so nothing it writes lives under the prefix.
include(GNUInstallDirs)

# The package carries the version the game shows on its loading screen.
file(STRINGS ${CMAKE_SOURCE_DIR}/toolkit/nuv_build_config.h version_line
  REGEX "BUILD_VERSION = \"[0-9.]+\"")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" RAILMOOR_VERSION "${version_line}")

set(app_id io.railmoor.Railmoor)
install(TARGETS railmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/railmoor/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/linux/${app_id}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_SOURCE_DIR}/packaging/linux/${app_id}.metainfo.xml
  ${CMAKE_BINARY_DIR}/${app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${app_id}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/railmoor.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME railmoor)
set(CPACK_PACKAGE_VERSION ${RAILMOOR_VERSION})
set(CPACK_PACKAGE_CONTACT "Railmoor developers <developers@railmoor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Train driving and freight game")
set(CPACK_PACKAGE_INSTALL_DIRECTORY railmoor)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the drivers it loads at run time
# (Mesa's GL and EGL) are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
