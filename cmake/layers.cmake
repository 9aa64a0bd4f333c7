# The program is built in layers, each a library that may use only the layers below it:
#   engine <- files <- platform <- widgets (widgets) <- dialogs <- main window (mainwindow)
# Linking alone would not stop a header from a higher layer being included (all share one
# include root), so every source's includes are checked against the folders its layer may see.

# Fails with a message naming the file when a source under `folder` includes a header of a
# folder outside `allowed` (a list of folders relative to src/, the layer's own included).
function(klappix_check_includes src_root folder allowed)
    file(GLOB_RECURSE sources ${src_root}/${folder}/*.cpp ${src_root}/${folder}/*.h)
    foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            if(header MATCHES "\\.\\./")
                message(FATAL_ERROR "${source}: include \"${header}\" climbs out of its folder; "
                                    "name the layer's folder instead")
            endif()
            if(NOT header MATCHES "/")
                continue() # a header beside the source
            endif()
            set(ok FALSE)
            foreach(dir IN LISTS allowed)
                string(LENGTH "${dir}/" n)
                string(SUBSTRING "${header}" 0 ${n} head)
                if(head STREQUAL "${dir}/")
                    set(ok TRUE)
                endif()
            endforeach()
            if(NOT ok)
                message(FATAL_ERROR "${source}: \"${header}\" belongs to a layer that \"${folder}\" "
                                    "may not use (allowed: ${allowed})")
            endif()
        endforeach()
    endforeach()
endfunction()

# Script mode (the layer test): cmake -DSRC_ROOT=... -DFOLDER=... -DALLOWED=a,b -P layers.cmake
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SRC_ROOT)
    string(REPLACE "," ";" allowed "${ALLOWED}")
    klappix_check_includes(${SRC_ROOT} ${FOLDER} "${allowed}")
endif()
