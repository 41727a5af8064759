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

# What ships is optimised; everything else stops at the first undefined behaviour or broken precondition.
# Alignment is not checked: Wine's marshaller hands QueryInterface identifiers that lie unaligned in its own tables.
set(VX_DIST_FLAGS -O2)
set(VX_CHECKED_FLAGS -Og -fsanitize=undefined -fno-sanitize=alignment -fsanitize-undefined-trap-on-error
    -D_GLIBCXX_ASSERTIONS)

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

function(vx_add_folder_sources target flags)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${${flags}}>")
    add_dependencies(${target} generated_interfaces)
endfunction()

# vx_library(name [LINKS target...]): a static library for stand-ins and tests.
function(vx_library name)
    cmake_parse_arguments(ARG "" "" LINKS ${ARGN})
    add_library(${name} STATIC)
    vx_add_folder_sources(${name} VX_CHECKED_FLAGS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# vx_layer(name [LAYERS layer...] [LINKS library...]): a layer of the product, built as `name` for tests and as
# `name_dist` for the DLL.
function(vx_layer name)
    cmake_parse_arguments(ARG "" "" "LAYERS;LINKS" ${ARGN})
    vx_library(${name} LINKS ${ARG_LAYERS} ${ARG_LINKS})

    add_library(${name}_dist STATIC EXCLUDE_FROM_ALL)
    vx_add_folder_sources(${name}_dist VX_DIST_FLAGS)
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
    vx_add_folder_sources(${name} VX_CHECKED_FLAGS)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VX_PROGRAMS_DIR}/${ARG_FOLDER})
    add_dependencies(programs ${name})
endfunction()

# Everything that a run needs: the DLL and the stand-ins, without the tests.
add_custom_target(programs)
