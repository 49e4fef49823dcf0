# find_include(<dir> <name> <out>): the file of the tree SOURCE_ROOT that `#include "<name>"` in a file of <dir>
# names, looked up as the compiler does: beside the file, then under src/core, then under src/. Empty when the
# tree has none (Qt, the system, generated files).
function(find_include dir name out)
    set(found "")
    foreach(base ${dir} ${SOURCE_ROOT}/src/core ${SOURCE_ROOT}/src)
        if(EXISTS ${base}/${name} AND NOT IS_DIRECTORY ${base}/${name})
            get_filename_component(found ${base}/${name} REALPATH)
            break()
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()
