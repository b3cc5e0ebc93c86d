# lumora_sounds(<result> <recipe folder>)
#
# Synthesises the sounds of the folder's recipes and sets <result> to the object file that builds them in.
function(lumora_sounds result folder)
    file(GLOB recipes CONFIGURE_DEPENDS ${folder}/*.txt)
    set(tool ${PROJECT_SOURCE_DIR}/tools/make_sounds.py)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/sounds)
    add_custom_command(
        OUTPUT ${output}/sounds.qrc
        COMMAND ${PYTHON} -B ${tool} ${output} ${recipes}
        DEPENDS ${tool} ${recipes}
        COMMENT "Synthesising the sounds")
    qt_add_big_resources(objects ${output}/sounds.qrc OPTIONS --no-compress)
    set(${result} ${objects} PARENT_SCOPE)
endfunction()
