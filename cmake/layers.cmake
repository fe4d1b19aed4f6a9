# add_layer(NAME FOLDERS folder... [ABOVE layer...])
#
# A library of everything in those folders of src/. It may include its own headers and those of the
# layers that it stands above; any other include fails the build.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;ABOVE" ${ARGN})
    set(files "")
    foreach(folder ${LAYER_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${folder}/*.cpp src/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    list(FILTER files EXCLUDE REGEX "/src/app/main\\.cpp$")

    set(visible ${LAYER_FOLDERS})
    foreach(lower ${LAYER_ABOVE})
        get_target_property(below ${lower} VISIBLE_FOLDERS)
        list(APPEND visible ${below})
    endforeach()

    set(stamp ${CMAKE_BINARY_DIR}/${name}_includes.stamp)
    list(JOIN visible "|" allowed)
    list(TRANSFORM LAYER_FOLDERS PREPEND src/ OUTPUT_VARIABLE paths)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_includes ${allowed} ${paths}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${files} ${stamp})
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${LAYER_ABOVE})
endfunction()
