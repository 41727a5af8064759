# The kinds of target this project builds. Each takes every source file of the folder it is declared in.

set(VX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(VX_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
# What surrounds the add-in on a real machine, one folder for each installed program.
set(VX_PROGRAMS_DIR ${PROJECT_BINARY_DIR}/programs)
set(VX_INSTALL_DIR ${VX_PROGRAMS_DIR}/vault)

# The host's include folder must stay off the cross compiler's path, so only Boost's own folder is linked in.
find_path(VX_BOOST_PARENT boost/shared_ptr.hpp PATHS /usr/include /usr/local/include REQUIRED)
file(MAKE_DIRECTORY ${VX_GENERATED_DIR})
file(CREATE_LINK ${VX_BOOST_PARENT}/boost ${VX_GENERATED_DIR}/boost SYMBOLIC)

include_directories(${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${VX_GENERATED_DIR})
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 _NATIVE_NULLPTR_SUPPORTED)
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Werror>")
add_link_options(-static)

# vx_variant(name FLAGS flag... [HEADERS header...]): a way to compile. Reading the system's headers would be half of
# the build's time, so each variant precompiles them once.
function(vx_variant name)
    cmake_parse_arguments(ARG "" "" "FLAGS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${VX_GENERATED_DIR}/Empty.cpp CONTENT "")
    add_library(variant_${name} OBJECT EXCLUDE_FROM_ALL ${VX_GENERATED_DIR}/Empty.cpp)
    target_compile_options(variant_${name} PUBLIC "$<$<COMPILE_LANGUAGE:CXX>:${ARG_FLAGS}>")
    target_precompile_headers(variant_${name} PRIVATE <windows.h> <comdef.h> <commctrl.h> <algorithm> <atomic>
        <functional> <map> <memory> <optional> <set> <span> <string> <vector> ${ARG_HEADERS})
endfunction()

# What ships is optimised; everything else stops at the first undefined behaviour or broken precondition.
# Alignment is not checked: Wine's marshaller hands QueryInterface identifiers that lie unaligned in its own tables.
set(VX_CHECKS -fsanitize=undefined -fno-sanitize=alignment -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS)
vx_variant(checked FLAGS -Og ${VX_CHECKS})
# A precompiled header loses the pragmas with which the standard library silences these false alarms of the optimiser.
vx_variant(dist FLAGS -O2 -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)

# vx_add_folders(folder...): adds every folder at or below these that declares targets.
function(vx_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${ARGN})
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_LIST_FILE})
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(vx_add_folder_sources target variant)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:variant_${variant},INTERFACE_COMPILE_OPTIONS>)
    target_precompile_headers(${target} REUSE_FROM variant_${variant})
    add_dependencies(${target} generated_interfaces)
endfunction()

# vx_library(name [LINKS target...]): a static library for stand-ins and tests.
function(vx_library name)
    cmake_parse_arguments(ARG "" "" LINKS ${ARGN})
    add_library(${name} STATIC)
    vx_add_folder_sources(${name} checked)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# vx_layer(name [LAYERS layer...] [LINKS library...]): a layer of the product, built as `name` for tests and as
# `name_dist` for the DLL.
function(vx_layer name)
    cmake_parse_arguments(ARG "" "" "LAYERS;LINKS" ${ARGN})
    vx_library(${name} LINKS ${ARG_LAYERS} ${ARG_LINKS})

    add_library(${name}_dist STATIC EXCLUDE_FROM_ALL)
    vx_add_folder_sources(${name}_dist dist)
    list(TRANSFORM ARG_LAYERS APPEND _dist)
    target_link_libraries(${name}_dist PUBLIC ${ARG_LAYERS} ${ARG_LINKS})
endfunction()

# vx_program(name FOLDER folder [DLL] [LINKS target...]): a stand-in's executable (entered at wmain) or DLL.
function(vx_program name)
    cmake_parse_arguments(ARG DLL FOLDER LINKS ${ARGN})
    if(ARG_DLL)
        add_library(${name} SHARED)
    else()
        add_executable(${name})
        target_link_options(${name} PRIVATE -municode)
    endif()
    vx_add_folder_sources(${name} checked)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_PROGRAMS_DIR}/${ARG_FOLDER})
    add_dependencies(programs ${name})
endfunction()

# Everything that a run needs: the DLL and the stand-ins, without the tests.
add_custom_target(programs)
