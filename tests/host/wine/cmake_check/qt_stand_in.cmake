# Stand-ins for the part of Qt's deployment support that corvel_windows_deploy_qt uses,
# so that its install rules run here without a Windows build of Qt. Each records what
# it was asked to do in ${CORVEL_DEPLOY_LOG}; inspect.py reads that log. They accept
# the arguments Qt's documentation gives for the Qt version they pretend to be
# (CORVEL_CHECK_QT_VERSION) and fail the configure step on anything else.
set(CORVEL_CHECK_QT_VERSION 6.4.2 CACHE STRING "Qt version the stand-ins pretend to be")
set(Qt6Qml_VERSION ${CORVEL_CHECK_QT_VERSION})
set(CORVEL_DEPLOY_LOG ${CMAKE_BINARY_DIR}/deploy.log)
# Each install starts a new log (this rule comes before every other one).
install(CODE "file(REMOVE \"${CORVEL_DEPLOY_LOG}\")")

# The file Qt names in QT_DEPLOY_SUPPORT defines the deployment folders, relative to
# the prefix being installed to.
set(QT_DEPLOY_SUPPORT ${CMAKE_BINARY_DIR}/stand_in_deploy_support.cmake)
file(WRITE ${QT_DEPLOY_SUPPORT} [[
if(NOT QT_DEPLOY_BIN_DIR)
  set(QT_DEPLOY_BIN_DIR "bin")
endif()
if(NOT QT_DEPLOY_PLUGINS_DIR)
  set(QT_DEPLOY_PLUGINS_DIR "plugins")
endif()
if(NOT QT_DEPLOY_QML_DIR)
  set(QT_DEPLOY_QML_DIR "qml")
endif()
if(NOT QT_DEPLOY_PREFIX)
  set(QT_DEPLOY_PREFIX "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
endif()
]])

# Qt 6.3 and 6.4 name the output variable with FILENAME_VARIABLE, 6.5 and later with
# OUTPUT_SCRIPT. The generated script records which program it deploys and whether
# that program is already installed in bin/, where Qt's script looks for it.
function(qt_generate_deploy_qml_app_script)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;FILENAME_VARIABLE;OUTPUT_SCRIPT" "")
  if(CORVEL_CHECK_QT_VERSION VERSION_LESS 6.5)
    set(keyword FILENAME_VARIABLE)
  else()
    set(keyword OUTPUT_SCRIPT)
  endif()
  if(arg_UNPARSED_ARGUMENTS OR NOT TARGET "${arg_TARGET}" OR NOT arg_${keyword})
    message(FATAL_ERROR "qt_generate_deploy_qml_app_script of Qt ${CORVEL_CHECK_QT_VERSION} "
      "takes TARGET <target> ${keyword} <variable>; given: ${ARGV}")
  endif()
  set(script ${CMAKE_BINARY_DIR}/stand_in_deploy_${arg_TARGET}.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "include(\"${QT_DEPLOY_SUPPORT}\")
set(program \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:${arg_TARGET}>\")
if(EXISTS \"\${program}\")
  file(APPEND \"${CORVEL_DEPLOY_LOG}\" \"qt-script present \${program}\\n\")
else()
  file(APPEND \"${CORVEL_DEPLOY_LOG}\" \"qt-script missing \${program}\\n\")
endif()
")
  set(${arg_${keyword}} ${script} PARENT_SCOPE)
endfunction()

# windeployqt: a script that records its arguments.
configure_file(${CMAKE_CURRENT_LIST_DIR}/stand_in_windeployqt.sh.in ${CMAKE_BINARY_DIR}/stand_in_windeployqt
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)
set(CORVEL_WINDEPLOYQT ${CMAKE_BINARY_DIR}/stand_in_windeployqt CACHE FILEPATH "windeployqt stand-in" FORCE)
