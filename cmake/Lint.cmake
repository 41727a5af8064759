# The target `lint`: clang-format over all code, and clang-tidy over the product and the stand-ins. A file that has
# passed leaves a stamp, and is looked at again only when it or something it includes has changed.

find_program(VX_CLANG_FORMAT clang-format REQUIRED)
find_program(VX_CLANG_TIDY clang-tidy REQUIRED)

set(patterns)
foreach(folder cad core platform res standin tests ui vault)
    list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
endforeach()
file(GLOB_RECURSE code RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${patterns})

set(stamps ${PROJECT_BINARY_DIR}/lint/format)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/lint)
add_custom_command(OUTPUT ${stamps}
    COMMAND ${VX_CLANG_FORMAT} --dry-run --Werror ${code}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamps}
    DEPENDS ${code} .clang-format
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "clang-format")

get_directory_property(definitions COMPILE_DEFINITIONS)
list(TRANSFORM definitions PREPEND -D)
set(flags -std=c++20 ${definitions} -I${PROJECT_SOURCE_DIR} -isystem${VX_GENERATED_DIR})
set(library_headers ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
list(FILTER library_headers INCLUDE REGEX "c\\+\\+")
list(TRANSFORM library_headers PREPEND -isystem)

list(FILTER code INCLUDE REGEX "\\.cpp$")
list(FILTER code EXCLUDE REGEX "^tests/")
foreach(source ${code})
    string(REPLACE / - name ${source})
    set(stamp ${PROJECT_BINARY_DIR}/lint/${name})
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${VX_CLANG_TIDY} --quiet ${source} --
            --target=x86_64-w64-mingw32 -fno-caret-diagnostics ${flags} ${library_headers}
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -M -MT ${stamp} -MF ${stamp}.d ${PROJECT_SOURCE_DIR}/${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${source} .clang-tidy
        DEPFILE ${stamp}.d
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "clang-tidy ${source}")
    list(APPEND stamps ${stamp})
endforeach()

add_custom_target(lint DEPENDS ${stamps})
add_dependencies(lint generated_interfaces)
