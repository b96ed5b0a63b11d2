# numchain_module(NAME [LAYER_ONLY] DIRS dir... [DEPS target...] [LIBS library...]
#                 [THIRD_PARTY tag...] [LEAN_HEADERS dir...])
#
# One module of the layering: a static library of the .cpp files directly in DIRS (folders
# relative to the source root, not their subfolders: a backend in engine/platform/sdl is a
# module of its own). DEPS are the modules it may use; they are linked PUBLIC and are the only
# folders of ours that its files may include. LIBS are linked PRIVATE. THIRD_PARTY names the
# library headers that only this module may include (SDL, GL, emscripten). The headers in
# LEAN_HEADERS folders (those that nearly every file includes) include no JSON library.
# LAYER_ONLY records a module that this build cannot compile (the browser backend outside
# emscripten) without making its target, so its includes are still checked; DEPS that name
# no target are records of the layering only.
#
# The compiler enforces the DEPS: a module's include folder holds links to its own headers
# only (${CMAKE_BINARY_DIR}/include/NAME/DIR/X.hpp), and it sees those of the modules it links
# and nothing else of ours, so an include of a module it does not use is not found.
#
# Every module is written to ${CMAKE_BINARY_DIR}/layers.txt by numchain_write_layers(), which
# the layering test reads (it also catches a path relative to the including file, which the
# compiler finds beside it), so the targets are the one statement of who may include whom.
function(numchain_module name)
    cmake_parse_arguments(PARSE_ARGV 1 M "LAYER_ONLY" "" "DIRS;DEPS;LIBS;THIRD_PARTY;LEAN_HEADERS")
    set(sources "")
    foreach(dir ${M_DIRS})
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    set(targets "")
    foreach(dep ${M_DEPS})
        if(TARGET ${dep})
            list(APPEND targets ${dep})
        endif()
    endforeach()
    if(NOT M_LAYER_ONLY)
        numchain_header_links(${name} ${M_DIRS})
        set(headers ${CMAKE_BINARY_DIR}/include/${name})
    endif()
    if(M_LAYER_ONLY)
        # No target: only the layering record below.
    elseif(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${headers})
        target_compile_features(${name} PUBLIC cxx_std_20)
        target_link_libraries(${name} PUBLIC ${targets} PRIVATE ${M_LIBS} numchain_warnings)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${headers})
        target_compile_features(${name} INTERFACE cxx_std_20)
        target_link_libraries(${name} INTERFACE ${targets} ${M_LIBS})
    endif()
    string(JOIN "," dirs ${M_DIRS})
    string(JOIN "," deps ${M_DEPS})
    string(JOIN "," third ${M_THIRD_PARTY})
    string(JOIN "," lean ${M_LEAN_HEADERS})
    set_property(GLOBAL APPEND PROPERTY NUMCHAIN_MODULES
                 "${name}|${dirs}|${deps}|${third}|${lean}")
endfunction()

# Links every header directly in the module's folders into its include folder, made afresh at
# each configure (a header added or removed re-runs it, as a source does).
function(numchain_header_links name)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    foreach(dir ${ARGN})
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.hpp)
        foreach(header ${headers})
            get_filename_component(file ${header} NAME)
            file(MAKE_DIRECTORY ${root}/${dir})
            file(CREATE_LINK ${header} ${root}/${dir}/${file} SYMBOLIC)
        endforeach()
    endforeach()
endfunction()

# One line a module: "name|dir,dir|dep,dep|tag,tag|lean,lean"; deps that are not modules (glm, the JSON
# library) are left for the reader to skip.
function(numchain_write_layers)
    get_property(modules GLOBAL PROPERTY NUMCHAIN_MODULES)
    list(JOIN modules "\n" text)
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}\n")
endfunction()
