# Headers, type libraries and import libraries made from the descriptions of interfaces.

find_program(VX_WIDL widl REQUIRED)
find_program(VX_DLLTOOL x86_64-w64-mingw32-dlltool REQUIRED)
find_path(VX_SYSTEM_IDL_DIR oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows REQUIRED)
find_path(VX_SYSTEM_TLB_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows REQUIRED)

add_custom_target(generated_interfaces)

# vx_idl(Name): Name.idl of the current folder gives Name.h and Name.tlb, both under that folder's path in the
# generated tree.
function(vx_idl name)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(idl ${CMAKE_CURRENT_SOURCE_DIR}/${name}.idl)
    set(output ${VX_GENERATED_DIR}/${folder}/${name})
    set(widl ${VX_WIDL} -m64 -I${VX_SYSTEM_IDL_DIR} -L${VX_SYSTEM_TLB_DIR})
    file(MAKE_DIRECTORY ${VX_GENERATED_DIR}/${folder})
    add_custom_command(OUTPUT ${output}.h ${output}.tlb
        COMMAND ${widl} -h -o ${output}.h ${name}.idl
        COMMAND ${widl} -t -o ${output}.tlb ${name}.idl
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        DEPENDS ${idl})
    add_custom_target(${name}_idl DEPENDS ${output}.h ${output}.tlb)
    add_dependencies(generated_interfaces ${name}_idl)
endfunction()

# vx_delay_import(Name): the target Name_import, which binds what Name.def lists to Name.dll at its first use.
function(vx_delay_import name)
    set(def ${CMAKE_CURRENT_SOURCE_DIR}/${name}.def)
    set(archive ${CMAKE_CURRENT_BINARY_DIR}/lib${name}_import.a)
    # The symbol of the library's descriptor is made from the archive's name, so that name is given without its folder.
    add_custom_command(OUTPUT ${archive}
        COMMAND ${VX_DLLTOOL} -d ${def} -D ${name}.dll -y lib${name}_import.a
        DEPENDS ${def})
    add_custom_target(${name}_import_archive DEPENDS ${archive})

    add_library(${name}_import STATIC IMPORTED GLOBAL)
    set_target_properties(${name}_import PROPERTIES IMPORTED_LOCATION ${archive} INTERFACE_LINK_LIBRARIES delayimp)
    add_dependencies(${name}_import ${name}_import_archive)
endfunction()
