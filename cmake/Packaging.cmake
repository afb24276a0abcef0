# The Debian package: `cpack -G DEB` in the build folder makes
# corvel-pms_<version>_<arch>.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvel-pms)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Corvel PMS")
set(CPACK_PACKAGE_CONTACT "Corvel PMS developers <support@corvelpms.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Property-management console for a hotel, serviced apartments and a mall")
set(CPACK_PACKAGE_DESCRIPTION
  "Dashboard, tape chart, reservations with check-in and check-out, guest folio, general ledger with night audit, housekeeping board, mall leases, staff and roles and the booking website's API key in one window, each module gated by the role of the login in use.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://cloud.corvelpms.com")

# Libraries come from the linked shared objects; the private library is resolved in
# the build tree. The QML modules are loaded at run time, which that scan cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/src/qml)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

# The settings file is the administrator's to edit: an upgrade keeps their changes.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/conffiles "${CORVEL_SYSTEM_CONFIG_DIR}/corvel_pms.conf\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/packaging/conffiles)

set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
