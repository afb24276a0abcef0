# Linux desktop integration: the window icon, the installed layout and the files a
# desktop and a package manager look for. The .deb itself is made by
# cmake/Packaging.cmake from these install rules.
include(GNUInstallDirs)

# The private application library lives in its own folder, found through the run path,
# and the print support plugin beside it, where the library looks for it.
set(CORVEL_PRIVATE_LIBDIR "lib/corvel-pms")
set_target_properties(corvel_pms PROPERTIES INSTALL_RPATH "$ORIGIN/../${CORVEL_PRIVATE_LIBDIR}")
install(TARGETS corvel_pms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS corvel_app corvel_print LIBRARY DESTINATION ${CORVEL_PRIVATE_LIBDIR})

# Icons: the SVG is the source; PNGs of the usual sizes are rendered from it at build
# time for the icon theme and, compiled into the host, for the window icon.
find_program(CORVEL_RSVG_CONVERT rsvg-convert
  DOC "rsvg-convert, which renders the program icon to PNG (Debian: librsvg2-bin)")
if(NOT CORVEL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert was not found. Install librsvg2-bin (scripts/deps.sh "
    "does) or pass -DCORVEL_RSVG_CONVERT=/path/to/rsvg-convert.")
endif()
set(corvel_icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/linux/${CORVEL_APP_ID}.svg)
set(corvel_icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${CORVEL_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND ${CORVEL_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${corvel_icon_svg}
    DEPENDS ${corvel_icon_svg}
    COMMENT "Rendering the ${size} px program icon"
    VERBATIM)
  list(APPEND corvel_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
qt_add_resources(corvel_host "corvel_window_icon" PREFIX "/corvel/icons"
  BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${corvel_icon_pngs})
target_compile_definitions(corvel_host PRIVATE CORVEL_WINDOW_ICON_SIZES=16,24,32,48,64,128,256)
install(FILES ${corvel_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(FILES linux/${CORVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(linux/${CORVEL_APP_ID}.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/${CORVEL_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${CORVEL_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Deployment settings: the system-wide file of the XDG configuration folders. It holds
# the tenant's key, so it is readable by users of the machine but writable by root only.
set(CORVEL_SYSTEM_CONFIG_DIR "/etc/xdg/corvel" CACHE PATH
  "Folder of the system-wide settings file (corvel_pms.conf)")
install(FILES ${CMAKE_SOURCE_DIR}/config/corvel_pms.conf DESTINATION ${CORVEL_SYSTEM_CONFIG_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Licences: the project's and the Apache-2.0 text that covers the compiled-in icon font.
find_file(CORVEL_APACHE_LICENSE Apache-2.0 PATHS /usr/share/common-licenses NO_DEFAULT_PATH
  DOC "Full text of the Apache License 2.0 (Debian: base-files)")
if(NOT CORVEL_APACHE_LICENSE)
  message(FATAL_ERROR "The Apache-2.0 licence text was not found in /usr/share/common-licenses; "
    "pass -DCORVEL_APACHE_LICENSE=/path/to/Apache-2.0.")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE linux/copyright ${CORVEL_APACHE_LICENSE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/corvel-pms)

# A manual page made from --help, when help2man is there (scripts/deps.sh installs it).
find_program(CORVEL_HELP2MAN help2man DOC "help2man, which makes the manual page from --help")
if(CORVEL_HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
  set(corvel_man ${CMAKE_CURRENT_BINARY_DIR}/corvel_pms.1.gz)
  add_custom_command(OUTPUT ${corvel_man}
    COMMAND ${CORVEL_HELP2MAN} --no-info --no-discard-stderr
            --name "property-management console" --section 1
            --output ${CMAKE_CURRENT_BINARY_DIR}/corvel_pms.1 $<TARGET_FILE:corvel_pms>
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/corvel_pms.1
    DEPENDS corvel_pms
    COMMENT "Writing the manual page from --help"
    VERBATIM)
  add_custom_target(corvel_man_page ALL DEPENDS ${corvel_man})
  install(FILES ${corvel_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
