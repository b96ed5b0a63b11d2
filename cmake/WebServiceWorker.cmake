# Writes the service worker of the browser build: run as `cmake -DSITE=dir -DTEMPLATE=file -P`
# after the page's files are in SITE. Its cache is named after a hash of every file, so a
# build that changes any of them replaces the cache.
file(GLOB_RECURSE site_files RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM site_files "sw.js")
list(SORT site_files)
set(digest "")
set(files "\"./\"")
foreach(name ${site_files})
    file(SHA256 "${SITE}/${name}" file_hash)
    string(APPEND digest "${name}:${file_hash}\n")
    string(APPEND files ", \"${name}\"")
endforeach()
string(SHA256 digest_hash "${digest}")
string(SUBSTRING "${digest_hash}" 0 16 VERSION)
set(FILES "${files}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
