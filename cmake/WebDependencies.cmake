# The browser build compiles against emscripten's own C and C++ library, so the host's include
# folder must never be on its path. The header-only libraries it needs are linked one by one
# into a folder of the build and offered under the targets their packages export.
set(NUMCHAIN_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's header-only libraries are")
set(web_deps "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${web_deps}")

function(numchain_host_headers target folder)
    if(NOT EXISTS "${NUMCHAIN_HOST_INCLUDE}/${folder}")
        message(FATAL_ERROR "${NUMCHAIN_HOST_INCLUDE}/${folder} is missing (scripts/web.sh installs it)")
    endif()
    if(NOT EXISTS "${web_deps}/${folder}")
        file(CREATE_LINK "${NUMCHAIN_HOST_INCLUDE}/${folder}" "${web_deps}/${folder}" SYMBOLIC)
    endif()
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE "${web_deps}")
endfunction()

numchain_host_headers(nlohmann_json::nlohmann_json nlohmann)
numchain_host_headers(glm::glm glm)
