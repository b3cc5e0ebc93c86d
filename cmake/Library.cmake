include(GoogleTest)

# Adds those of the given folders that exist, in order.
macro(lumora_add_folders)
    foreach(folder ${ARGN})
        file(GLOB folder_list CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(folder_list)
            add_subdirectory(${folder})
        endif()
    endforeach()
endmacro()

# Relinks every program of the folder and those below it when the file of the linker's symbol order changes, which
# the release build names among its flags and the build would otherwise not see.
function(lumora_link_depends_on_order folder)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
    string(REGEX MATCH "--symbol-ordering-file=([^ ]+)" found "${CMAKE_EXE_LINKER_FLAGS_${build_type}}")
    if(NOT found)
        return()
    endif()
    set(order ${CMAKE_MATCH_1})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(target_type ${target} TYPE)
        if(target_type STREQUAL "EXECUTABLE")
            set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
        endif()
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(below ${folders})
        lumora_link_depends_on_order(${below})
    endforeach()
endfunction()

# lumora_library(<name> [DEPENDS <folders>...] [LIBRARIES <targets>...] [SOURCES <generated files>...])
#
# Makes the current folder the static library lumora_<name>, out of what lies in it:
#   *.h, *.cpp    compiled
#   *.qml, art/   the QML module Lumora.<Name>
#   resources/    built in, under the same path below ":/"
#   tests/*.cpp   the test program <name>_tests
function(lumora_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;LIBRARIES;SOURCES")
    set(target lumora_${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *)
    _lumora_select(tests "(^|/)tests/.*\\.(h|cpp)$" ${files})
    list(FILTER files EXCLUDE REGEX "(^|/)tests/|^main\\.cpp$")
    _lumora_select(sources "\\.(h|cpp)$" ${files})
    _lumora_select(views "\\.qml$" ${files})
    _lumora_select(art "^art/" ${files})
    _lumora_select(resources "^resources/" ${files})

    add_library(${target} STATIC ${sources} ${arg_SOURCES})
    set_property(GLOBAL APPEND PROPERTY LUMORA_FOLDERS ${name})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    if(NOT "${sources}" STREQUAL "${LUMORA_SOURCES_${name}}") # CMake itself does not run moc for an added header.
        set(LUMORA_SOURCES_${name} "${sources}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(TRANSFORM arg_DEPENDS PREPEND lumora_)
    target_link_libraries(${target} PUBLIC Qt6::Core ${arg_DEPENDS} ${arg_LIBRARIES})

    # The engine, and whatever stands on it, may use Qt Quick.
    set(uses_quick OFF)
    foreach(dependency ${arg_DEPENDS})
        get_target_property(dependency_uses_quick ${dependency} LUMORA_USES_QUICK)
        if(dependency_uses_quick)
            set(uses_quick ON)
        endif()
    endforeach()
    if(uses_quick OR Qt6::Quick IN_LIST arg_LIBRARIES)
        set_target_properties(${target} PROPERTIES LUMORA_USES_QUICK ON)
        target_precompile_headers(${target} REUSE_FROM lumora_pch_quick)
        set(test_support lumora_test_support)
        if(NOT name STREQUAL engine)
            list(APPEND test_support lumora_test_server)
        endif()
    else()
        target_precompile_headers(${target} REUSE_FROM lumora_pch_core)
    endif()

    set(complete ${target})
    if(views)
        _lumora_qml_module(${name} "${sources}" "${views}" "${art}")
        list(APPEND complete ${target}plugin)
    endif()
    if(resources)
        qt_add_resources(${target} ${name}_resources PREFIX / BASE resources FILES ${resources})
    endif()
    if(tests)
        lumora_tests(${name}_tests SOURCES ${tests} LIBRARIES ${complete} ${test_support})
    endif()
endfunction()

# lumora_tests(<program> SOURCES <files>... LIBRARIES <targets>... [EXCEPT <gtest filter>])
# Tests that EXCEPT names are not found by themselves: the caller adds them, with the order that they need.
function(lumora_tests program)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCEPT" "SOURCES;LIBRARIES")
    add_executable(${program} ${arg_SOURCES})
    target_link_libraries(${program} PRIVATE lumora_test_main ${arg_LIBRARIES})
    target_precompile_headers(${program} REUSE_FROM lumora_pch_test)
    set(filter)
    if(arg_EXCEPT)
        set(filter TEST_FILTER -${arg_EXCEPT})
    endif()
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter})
endfunction()

# lumora_test_chain(<program> <fixture> <test>...): tests of the program each of which goes on from where the one
# before left off, so that ctest runs those before it first, also when it is asked for one alone.
function(lumora_test_chain program fixture)
    set(before)
    set(part 0)
    foreach(name ${ARGN})
        add_test(NAME ${name} COMMAND ${program} --gtest_filter=${name} --gtest_also_run_disabled_tests)
        set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                                                SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
        if(before)
            set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${fixture}_${before})
        endif()
        math(EXPR part "${part} + 1")
        set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${fixture}_${part})
        set(before ${part})
    endforeach()
endfunction()

function(_lumora_select result pattern)
    list(FILTER ARGN INCLUDE REGEX ${pattern})
    set(${result} ${ARGN} PARENT_SCOPE)
endfunction()

function(_lumora_qml_module name sources views art)
    set(target lumora_${name})
    string(SUBSTRING ${name} 0 1 initial)
    string(SUBSTRING ${name} 1 -1 rest)
    string(TOUPPER ${initial} initial)

    # A module is flat whatever its sub-folders, so that its views see each other without imports.
    foreach(view ${views})
        cmake_path(GET view FILENAME file_name)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${file_name})
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "[^/]+$" "." OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    target_include_directories(${target} PRIVATE ${header_folders})

    get_property(lower_modules GLOBAL PROPERTY LUMORA_QML_MODULES)
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target}
        URI Lumora.${initial}${rest}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        DEPENDENCIES QtQuick ${lower_modules}
        QML_FILES ${views}
        RESOURCES ${art}
        NO_LINT)
    target_precompile_headers(${target}plugin REUSE_FROM lumora_pch_quick)
    set_property(GLOBAL APPEND PROPERTY LUMORA_QML_MODULES Lumora.${initial}${rest})
    set_property(GLOBAL APPEND PROPERTY LUMORA_QML_PLUGINS ${target}plugin)
endfunction()
