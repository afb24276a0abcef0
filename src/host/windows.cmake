# Windows build rules, as functions:
#
#   corvel_windows_output_layout()          programs and DLLs of the build in one folder
#   corvel_windows_platform_layer(<lib>)    the Win32 layer (no Qt) with its defines and libraries
#   corvel_windows_qt_glue(<lib>)           the Qt glue over that layer
#   corvel_windows_program(<exe>)           GUI subsystem; icon, version and manifest resources
#   corvel_windows_library(<dll>)           one file name for a DLL under every toolchain
#   corvel_windows_install(<exe> ...)       the program, its DLLs and its settings in one folder
#   corvel_windows_deploy_qt(<exe> ...)     Qt's libraries, plugins and QML modules beside them
#
# The top-level CMakeLists.txt calls the first before any target exists; src/host calls the
# others for corvel_host and corvel_pms. All but the last need no Qt, so
# tests/host/wine/cmake_check builds and installs a small program with them under MinGW.
#
# The install tree (docs/windows.md):
#   bin/corvel_pms.exe, bin/corvel_app.dll, bin/corvel_pms.conf
#   bin/Qt6*.dll, bin/qt.conf, plugins/, qml/     from Qt's deployment tool (windeployqt)
include_guard(GLOBAL)
include(GNUInstallDirs)

# Kept in the cache so that every folder of the project sees it, wherever this was included.
set(CORVEL_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "Folder of the Windows host sources")

# Windows looks for a program's DLLs in the program's own folder, so every program and
# DLL of the build goes to <build>/bin: corvel_app.dll next to corvel_pms.exe, as in the
# install tree. A macro, because the setting must reach the caller's scope before any
# target is made; a folder chosen on the command line is kept.
macro(corvel_windows_output_layout)
  if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()
endmacro()

# The Qt-free Win32 layer, and what every user of it needs: Windows 10 headers, wide
# Unicode APIs, no min/max macros, and the system libraries it calls. dwmapi.dll is
# not linked: the layer loads it from System32 at run time.
function(corvel_windows_platform_layer target)
  target_sources(${target} PRIVATE
    ${CORVEL_WINDOWS_DIR}/win32_platform.h
    ${CORVEL_WINDOWS_DIR}/win32_platform.cpp)
  target_include_directories(${target} PUBLIC ${CORVEL_WINDOWS_DIR})
  target_compile_definitions(${target} PUBLIC
    _WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX)
  target_link_libraries(${target} PUBLIC ole32 shell32 advapi32 user32 shcore)
endfunction()

# The Qt glue (host.cpp calls it): process scope, window icon, title bar, cloaking.
function(corvel_windows_qt_glue target)
  target_sources(${target} PRIVATE
    ${CORVEL_WINDOWS_DIR}/windows_integration.h
    ${CORVEL_WINDOWS_DIR}/windows_integration.cpp)
endfunction()

# A GUI-subsystem program (no console window when started from Explorer) with the
# resources of windows/corvel_pms.rc: icon group 101, version information, manifest.
function(corvel_windows_program target)
  set(rc ${CORVEL_WINDOWS_DIR}/windows/corvel_pms.rc)
  target_sources(${target} PRIVATE ${CORVEL_WINDOWS_DIR}/windows/resource.h ${rc})
  # The resource compiler finds the icon and manifest beside the script, and the
  # resources are rebuilt when either changes.
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
    INCLUDE_DIRECTORIES ${CORVEL_WINDOWS_DIR}/windows
    OBJECT_DEPENDS "${CORVEL_WINDOWS_DIR}/windows/app_icon.ico;${CORVEL_WINDOWS_DIR}/windows/corvel_pms.manifest")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  if(MSVC)
    # The manifest comes from the resource script; a second one from the linker would
    # clash with it.
    target_link_options(${target} PRIVATE /MANIFEST:NO)
  endif()
endfunction()

# A DLL of this build with the same file name under every toolchain: corvel_app.dll,
# where MinGW would otherwise write libcorvel_app.dll.
function(corvel_windows_library target)
  set_target_properties(${target} PROPERTIES PREFIX "" IMPORT_PREFIX "")
endfunction()

# Installs the program, the DLLs it links from this build (LIBRARIES) and further files
# (FILES, e.g. the settings file, which is read from the program's folder on Windows)
# into one folder, ${CMAKE_INSTALL_BINDIR} ("bin") of the prefix. Import libraries are
# not installed: nothing builds against the tree.
function(corvel_windows_install program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;FILES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "corvel_windows_install: unexpected arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  foreach(library IN LISTS arg_LIBRARIES)
    # A plugin (a module library) is a LIBRARY artifact even where it is a DLL.
    install(TARGETS ${library}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
      LIBRARY DESTINATION ${CMAKE_INSTALL_BINDIR}
      ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} EXCLUDE_FROM_ALL COMPONENT development)
  endforeach()
  if(arg_FILES)
    install(FILES ${arg_FILES} DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endfunction()

# The toolkit's part of the install tree, made at install time by Qt's deployment
# script, which runs windeployqt over the installed program: the Qt DLLs beside it,
# plugins/ and qml/ below the prefix, and bin/qt.conf pointing there. Call after
# corvel_windows_install.
#
# Qt's script looks for QML imports only in the program's own source folder, and the
# program's QML lives in the application library (QML_DIR), so a second windeployqt
# pass is given that folder and the program's DLLs (LIBRARIES), whose own Qt modules
# the program does not link directly. Both passes use Qt's deployment folders.
function(corvel_windows_deploy_qt program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "QML_DIR" "LIBRARIES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_QML_DIR)
    message(FATAL_ERROR "corvel_windows_deploy_qt(<program> QML_DIR <dir> [LIBRARIES <target>...])")
  endif()
  if(NOT COMMAND qt_generate_deploy_qml_app_script OR NOT QT_DEPLOY_SUPPORT)
    message(WARNING "Qt's deployment support (Qt 6.3 or later) was not found: the install "
      "tree gets no Qt libraries; run windeployqt over it by hand (docs/windows.md).")
    return()
  endif()

  # The keyword naming the output variable changed in Qt 6.5.
  if(Qt6Qml_VERSION VERSION_LESS 6.5)
    qt_generate_deploy_qml_app_script(TARGET ${program} FILENAME_VARIABLE deploy_script)
  else()
    qt_generate_deploy_qml_app_script(TARGET ${program} OUTPUT_SCRIPT deploy_script)
  endif()
  install(SCRIPT ${deploy_script})

  find_program(CORVEL_WINDEPLOYQT NAMES windeployqt windeployqt6
    HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}"
    DOC "Qt's windeployqt, which copies the Qt runtime and QML modules into the install tree")
  if(NOT CORVEL_WINDEPLOYQT)
    message(WARNING "windeployqt was not found (set CORVEL_WINDEPLOYQT): installing will fail "
      "when it comes to the QML modules.")
  endif()
  set(binaries "$<TARGET_FILE_NAME:${program}>")
  foreach(library IN LISTS arg_LIBRARIES)
    list(APPEND binaries "$<TARGET_FILE_NAME:${library}>")
  endforeach()
  string(CONFIGURE [[
include("@QT_DEPLOY_SUPPORT@")
if(NOT EXISTS "@CORVEL_WINDEPLOYQT@")
  message(FATAL_ERROR "windeployqt was not found at configure time (CORVEL_WINDEPLOYQT); "
    "the QML modules cannot be collected.")
endif()
set(corvel_binaries "@binaries@")
list(TRANSFORM corvel_binaries PREPEND "${QT_DEPLOY_PREFIX}/${QT_DEPLOY_BIN_DIR}/")
# Without --qml-deploy-dir (older windeployqt) the modules go to qml/ below --dir,
# which is where Qt's deployment folders put them too.
execute_process(COMMAND "@CORVEL_WINDEPLOYQT@" --help
  OUTPUT_VARIABLE corvel_help ERROR_VARIABLE corvel_help)
set(corvel_qml_target)
if(corvel_help MATCHES "--qml-deploy-dir")
  set(corvel_qml_target --qml-deploy-dir "${QT_DEPLOY_PREFIX}/${QT_DEPLOY_QML_DIR}")
endif()
execute_process(
  COMMAND "@CORVEL_WINDEPLOYQT@" --force --qmldir "@arg_QML_DIR@"
          --dir "${QT_DEPLOY_PREFIX}"
          --libdir "${QT_DEPLOY_PREFIX}/${QT_DEPLOY_BIN_DIR}"
          --plugindir "${QT_DEPLOY_PREFIX}/${QT_DEPLOY_PLUGINS_DIR}"
          ${corvel_qml_target}
          ${corvel_binaries}
  COMMAND_ECHO STDOUT
  RESULT_VARIABLE corvel_result)
if(corvel_result)
  message(FATAL_ERROR "windeployqt failed: ${corvel_result}")
endif()
]] qml_pass @ONLY)
  install(CODE "${qml_pass}")
endfunction()
