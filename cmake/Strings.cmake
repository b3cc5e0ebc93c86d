# Joins every folder's strings.xml into <build>/generated/Scripts/LocalString/StringTable.xml and builds that file
# into the target as a resource of its own, so that changing a text compiles nothing else.
function(lumora_string_table target)
    set(base ${PROJECT_BINARY_DIR}/generated)
    set(table ${base}/Scripts/LocalString/StringTable.xml)
    set(tools ${PROJECT_SOURCE_DIR}/tools)
    file(GLOB_RECURSE parts CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/strings.xml
        ${PROJECT_SOURCE_DIR}/samples/strings.xml
        ${PROJECT_SOURCE_DIR}/server/strings.xml)
    add_custom_command(
        OUTPUT ${table}
        COMMAND ${PYTHON} -B ${tools}/join_strings.py ${table} ${parts}
        DEPENDS ${parts} ${tools}/join_strings.py
        COMMENT "Joining the string table"
        VERBATIM)
    qt_add_resources(${target} string_table PREFIX / BASE ${base} FILES ${table})
endfunction()
