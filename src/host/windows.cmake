# Windows additions: the Win32 platform layer and the Qt glue go into the host
# library (host.cpp calls them); the icon, version and manifest resources into
# corvel_pms. Included from this folder's
# CMakeLists.txt inside if(WIN32).

set(_corvel_win_dir ${CMAKE_CURRENT_LIST_DIR})

target_sources(corvel_host PRIVATE
  ${_corvel_win_dir}/win32_platform.h
  ${_corvel_win_dir}/win32_platform.cpp
  ${_corvel_win_dir}/windows_integration.h
  ${_corvel_win_dir}/windows_integration.cpp)

target_sources(corvel_pms PRIVATE
  ${_corvel_win_dir}/windows/resource.h
  ${_corvel_win_dir}/windows/corvel_pms.rc)

# The resource compiler finds the icon and manifest beside the script, and
# rebuilds when either changes.
set_source_files_properties(${_corvel_win_dir}/windows/corvel_pms.rc PROPERTIES
  INCLUDE_DIRECTORIES ${_corvel_win_dir}/windows
  OBJECT_DEPENDS "${_corvel_win_dir}/windows/app_icon.ico;${_corvel_win_dir}/windows/corvel_pms.manifest")

set_target_properties(corvel_pms PROPERTIES WIN32_EXECUTABLE ON)

target_compile_definitions(corvel_host PUBLIC
  _WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX)

target_link_libraries(corvel_host PUBLIC
  ole32 shell32 advapi32 user32 shcore)

if(MSVC)
  # The manifest comes from corvel_pms.rc; a second one from the linker would
  # clash with it.
  target_link_options(corvel_pms PRIVATE /MANIFEST:NO)
endif()

unset(_corvel_win_dir)
