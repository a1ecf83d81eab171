include(GoogleTest)

# Built art and sound do not depend on the compiler, so all presets share them.
get_filename_component(MERROWDALE_BUILD_ROOT ${PROJECT_BINARY_DIR} DIRECTORY)
set(MERROWDALE_RESOURCES ${MERROWDALE_BUILD_ROOT}/resources)       # what is packaged with the app
set(MERROWDALE_SERVER_FILES ${MERROWDALE_BUILD_ROOT}/server-files) # what the local server offers for download
set(MERROWDALE_GALLERY ${MERROWDALE_BUILD_ROOT}/gallery)

set(MERROWDALE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span>
    <sstream> <string> <string_view> <thread> <unordered_map> <vector> <fmt/format.h> <fmt/printf.h>)

# Every source below the given folders, so that adding a class needs no edit of a build file.
function(merrowdale_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# An include root that holds FOLDER alone, under the folder's own name, so that `#include "NAME/..."` reaches that
# folder and nothing that lies beside it.
function(merrowdale_include_root result folder)
    get_filename_component(name ${folder} NAME)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    set(${result} ${root} PARENT_SCOPE)
endfunction()

# One layer of the program. It sees only the layers and libraries that LINKS names, and they see of it only the
# folders that INCLUDES names, or the one folder that PUBLISHES names, under that folder's own name.
function(merrowdale_layer name)
    cmake_parse_arguments(arg "" "OPTIMIZE;PUBLISHES" "SOURCES;LINKS;INCLUDES;PRECOMPILE" ${ARGN})
    if(arg_PUBLISHES)
        merrowdale_include_root(root ${arg_PUBLISHES})
        list(APPEND arg_INCLUDES ${root})
    endif()
    if(MERROWDALE_SANITIZE)
        set(arg_OPTIMIZE $<IF:$<BOOL:${arg_OPTIMIZE}>,-O1,-O0>)
    elseif(NOT arg_OPTIMIZE)
        set(arg_OPTIMIZE -O1)
    endif()
    add_library(${name} STATIC ${arg_SOURCES})
    target_compile_options(${name} PRIVATE ${arg_OPTIMIZE})
    target_include_directories(${name} PUBLIC ${arg_INCLUDES})
    target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${MERROWDALE_COMMON_HEADERS} ${arg_PRECOMPILE})
endfunction()

# A test program made of the current folder's sources. CTest runs each of its cases in a process of its own.
function(merrowdale_tests name)
    cmake_parse_arguments(arg "" "" "LINKS;PRECOMPILE" ${ARGN})
    merrowdale_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS} fmt::fmt GTest::gmock_main)
    target_precompile_headers(${name} PRIVATE ${MERROWDALE_COMMON_HEADERS} <gmock/gmock.h> ${arg_PRECOMPILE})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# Every Java source below FOLDER, as one jar beside the libraries.
function(merrowdale_jar name file)
    cmake_parse_arguments(arg "" "FOLDER;USES" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.java)
    set(jar ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/${file})
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/${name}.classes)
    set(used "")
    if(arg_USES)
        get_target_property(used ${arg_USES} JAR)
    endif()
    # Inline concatenation spares every launch the start-up cost of the dynamic kind.
    add_custom_command(OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${classes} ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}
        COMMAND ${Java_JAVAC_EXECUTABLE} -J-XX:TieredStopAtLevel=1 -encoding UTF-8 -Xlint:all,-serial -Werror
            -XDstringConcat=inline -cp ${classes}:${used} -d ${classes} ${sources}
        COMMAND ${Java_JAR_EXECUTABLE} --create --no-compress --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${used} ${arg_USES}
        COMMENT "Building ${file}"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${jar})
    set_target_properties(${name} PROPERTIES JAR ${jar})
endfunction()

# Only Java calls the natives, so the linker would leave them out of the target unless it takes these layers whole.
function(merrowdale_natives target)
    list(JOIN ARGN , layers)
    set_target_properties(${target} PROPERTIES LINK_LIBRARY_OVERRIDE WHOLE_ARCHIVE,${layers})
endfunction()
