# Lays out the browser build's site: run as
#   cmake -DOUT=dir -DPAGE=dir -DSITE=dir -P WebSite.cmake
# OUT holds what emscripten linked (numchain.js, .wasm, .data), PAGE the page's own files. SITE
# is made anew: the game's files and page.js under names that carry a hash of their content
# (numchain.1a2b3c4d5e6f.wasm), so no cache can pair files of two builds and servers may keep
# them for a year; index.html names this build's files, and the service worker lists every
# file under a version that is a hash of them all.
foreach(variable OUT PAGE SITE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WebSite.cmake needs -D${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${SITE}")
file(COPY "${PAGE}/" DESTINATION "${SITE}" PATTERN "*.in" EXCLUDE PATTERN "page.js" EXCLUDE)

# Copies FILE into the site as NAME.HASH.EXT and sets VARIABLE to that name.
function(hashed_copy variable file)
    file(SHA256 "${file}" hash)
    string(SUBSTRING "${hash}" 0 12 hash)
    get_filename_component(name "${file}" NAME_WE)
    get_filename_component(extension "${file}" LAST_EXT)
    set(hashed "${name}.${hash}${extension}")
    file(COPY_FILE "${file}" "${SITE}/${hashed}")
    set(${variable} "${hashed}" PARENT_SCOPE)
endfunction()

hashed_copy(GAME_JS "${OUT}/numchain.js")
hashed_copy(GAME_WASM "${OUT}/numchain.wasm")
hashed_copy(GAME_DATA "${OUT}/numchain.data")
hashed_copy(PAGE_JS "${PAGE}/page.js")
string(SHA256 BUILD "${GAME_JS}${GAME_WASM}${GAME_DATA}${PAGE_JS}")
string(SUBSTRING "${BUILD}" 0 12 BUILD)
configure_file("${PAGE}/index.html.in" "${SITE}/index.html" @ONLY)

file(GLOB_RECURSE site_files RELATIVE "${SITE}" "${SITE}/*")
list(SORT site_files)
set(digest "")
set(files "\"./\"")
foreach(name ${site_files})
    file(SHA256 "${SITE}/${name}" file_hash)
    string(APPEND digest "${name}:${file_hash}\n")
    # The screenshots are for the browser's install dialog only: not worth a player's cache.
    if(NOT name STREQUAL "index.html" AND NOT name MATCHES "^screenshots/")
        string(APPEND files ", \"${name}\"")
    endif()
endforeach()
string(SHA256 digest_hash "${digest}")
string(SUBSTRING "${digest_hash}" 0 16 VERSION)
set(FILES "${files}")
configure_file("${PAGE}/sw.js.in" "${SITE}/sw.js" @ONLY)
