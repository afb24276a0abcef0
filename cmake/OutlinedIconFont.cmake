# The outlined Material Icons font. Debian packages only the filled font, so the outlined
# one comes from the npm package "material-icons" (Apache-2.0, the fonts Google publishes),
# pinned to one version. `npm pack` fetches the package's tarball at configure time; the
# tarball and the font inside it must match the SHA-256 sums below, or the configure stops.
#
# Sets CORVEL_OUTLINED_ICON_FONT_FILE to the checked font. Offline, pass
# -DCORVEL_OUTLINED_ICON_FONT=/path/to/material-icons-outlined.woff (checked the same way).

set(CORVEL_OUTLINED_ICONS_PACKAGE material-icons)
set(CORVEL_OUTLINED_ICONS_VERSION 1.13.14)
set(CORVEL_OUTLINED_ICONS_TARBALL_SHA256 31196d01fc9f0615eb35bd0c51a40a2248351268432c5939fe8a2ebee21aa599)
# WOFF (zlib) rather than WOFF2 (brotli): every FreeType that Qt uses reads it.
set(CORVEL_OUTLINED_ICONS_MEMBER package/iconfont/material-icons-outlined.woff)
set(CORVEL_OUTLINED_ICONS_FONT_SHA256 8e94758c54c26e85aacf2d3dca1ad7aada5904a460238fae4843ebc44bc42edc)

set(CORVEL_OUTLINED_ICON_FONT "" CACHE FILEPATH
  "material-icons-outlined.woff of npm material-icons ${CORVEL_OUTLINED_ICONS_VERSION}; empty: fetched with npm")

function(corvel_check_sha256 file expected what)
  file(SHA256 "${file}" actual)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what} ${file} has SHA-256 ${actual}, expected ${expected}. "
      "It is not the pinned ${CORVEL_OUTLINED_ICONS_PACKAGE} ${CORVEL_OUTLINED_ICONS_VERSION}.")
  endif()
endfunction()

set(_corvel_icons_dir ${CMAKE_BINARY_DIR}/_deps/${CORVEL_OUTLINED_ICONS_PACKAGE}-${CORVEL_OUTLINED_ICONS_VERSION})
set(_corvel_icons_font ${_corvel_icons_dir}/material-icons-outlined.woff)

if(CORVEL_OUTLINED_ICON_FONT)
  if(NOT EXISTS "${CORVEL_OUTLINED_ICON_FONT}")
    message(FATAL_ERROR "CORVEL_OUTLINED_ICON_FONT=${CORVEL_OUTLINED_ICON_FONT} does not exist.")
  endif()
  corvel_check_sha256("${CORVEL_OUTLINED_ICON_FONT}" ${CORVEL_OUTLINED_ICONS_FONT_SHA256} "The outlined icon font")
  set(CORVEL_OUTLINED_ICON_FONT_FILE "${CORVEL_OUTLINED_ICON_FONT}")
  return()
endif()

# Fetched once per build folder; a font already there is used when it still matches.
set(_corvel_icons_cached_sha256 "")
if(EXISTS "${_corvel_icons_font}")
  file(SHA256 "${_corvel_icons_font}" _corvel_icons_cached_sha256)
endif()
if(NOT _corvel_icons_cached_sha256 STREQUAL CORVEL_OUTLINED_ICONS_FONT_SHA256)
  find_program(CORVEL_NPM npm DOC "npm, which fetches the outlined icon font")
  if(NOT CORVEL_NPM)
    message(FATAL_ERROR "npm was not found, and it fetches the outlined icon font "
      "(${CORVEL_OUTLINED_ICONS_PACKAGE}@${CORVEL_OUTLINED_ICONS_VERSION}). Install it "
      "(scripts/deps.sh does) or pass -DCORVEL_OUTLINED_ICON_FONT=/path/to/material-icons-outlined.woff.")
  endif()
  set(_corvel_icons_tarball ${_corvel_icons_dir}/${CORVEL_OUTLINED_ICONS_PACKAGE}-${CORVEL_OUTLINED_ICONS_VERSION}.tgz)
  file(REMOVE_RECURSE ${_corvel_icons_dir})
  file(MAKE_DIRECTORY ${_corvel_icons_dir})
  message(STATUS "Fetching ${CORVEL_OUTLINED_ICONS_PACKAGE}@${CORVEL_OUTLINED_ICONS_VERSION} with npm")
  execute_process(
    COMMAND ${CORVEL_NPM} pack --ignore-scripts --pack-destination ${_corvel_icons_dir}
            ${CORVEL_OUTLINED_ICONS_PACKAGE}@${CORVEL_OUTLINED_ICONS_VERSION}
    WORKING_DIRECTORY ${_corvel_icons_dir}
    RESULT_VARIABLE _corvel_npm_result
    OUTPUT_VARIABLE _corvel_npm_output
    ERROR_VARIABLE _corvel_npm_output)
  if(NOT _corvel_npm_result EQUAL 0 OR NOT EXISTS "${_corvel_icons_tarball}")
    message(FATAL_ERROR "npm pack ${CORVEL_OUTLINED_ICONS_PACKAGE}@${CORVEL_OUTLINED_ICONS_VERSION} failed "
      "(${_corvel_npm_result}); the outlined icon font comes from the npm registry:\n${_corvel_npm_output}")
  endif()
  # Nothing from the tarball is unpacked before it is known to be the pinned one.
  corvel_check_sha256(${_corvel_icons_tarball} ${CORVEL_OUTLINED_ICONS_TARBALL_SHA256} "The npm tarball")
  file(ARCHIVE_EXTRACT INPUT ${_corvel_icons_tarball} DESTINATION ${_corvel_icons_dir}/unpacked
    PATTERNS ${CORVEL_OUTLINED_ICONS_MEMBER})
  if(NOT EXISTS "${_corvel_icons_dir}/unpacked/${CORVEL_OUTLINED_ICONS_MEMBER}")
    message(FATAL_ERROR "${_corvel_icons_tarball} has no ${CORVEL_OUTLINED_ICONS_MEMBER}.")
  endif()
  file(RENAME ${_corvel_icons_dir}/unpacked/${CORVEL_OUTLINED_ICONS_MEMBER} ${_corvel_icons_font})
  file(REMOVE_RECURSE ${_corvel_icons_dir}/unpacked)
endif()
corvel_check_sha256(${_corvel_icons_font} ${CORVEL_OUTLINED_ICONS_FONT_SHA256} "The outlined icon font")
set(CORVEL_OUTLINED_ICON_FONT_FILE ${_corvel_icons_font})
