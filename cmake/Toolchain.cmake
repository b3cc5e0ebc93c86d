# Compiler settings, the packages that every folder shares, and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -pthread)
add_compile_options(-U__DEPRECATED) # or clang 19 rejects what libstdc++ 12 itself uses in std::stable_sort
add_compile_options("SHELL:-Xclang -fno-pch-timestamp") # lets ccache keep precompiled headers
add_compile_definitions($<$<CONFIG:Debug>:LUMORA_DEVELOPMENT>)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Multimedia Network Qml Quick Svg Test)
find_package(GTest REQUIRED)
find_package(PkgConfig REQUIRED)
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Each precompiled header is built once, and every target of its kind reuses it. CMake's own flags name a header in
# the build folder in a way that ccache cannot share between worktrees, so the headers are passed one by one instead.
set(CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -emit-pch -x c++-header)
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include-pch <PCH_FILE>)
function(lumora_precompiled_header kind)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LIBRARIES")
    set(source ${PROJECT_BINARY_DIR}/pch_${kind}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(lumora_pch_${kind} OBJECT ${source})
    target_link_libraries(lumora_pch_${kind} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(lumora_pch_${kind} PRIVATE ${arg_HEADERS})
    list(TRANSFORM arg_HEADERS REPLACE "<(.*)>" "SHELL:-include \\1")
    target_compile_options(lumora_pch_${kind} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <span>
    <unordered_map> <vector> <QAbstractListModel> <QDateTime> <QDebug> <QDir> <QHash> <QJsonArray> <QJsonDocument>
    <QJsonObject> <QMetaEnum> <QObject> <QPointer> <QRegularExpression> <QSet> <QUrl> <QVariant>)
set(quick_headers ${core_headers} <QColor> <QImage> <QQmlEngine> <QQuickItem>)
lumora_precompiled_header(core HEADERS ${core_headers} LIBRARIES Qt6::Core)
lumora_precompiled_header(quick HEADERS ${quick_headers} LIBRARIES Qt6::Quick)
lumora_precompiled_header(test HEADERS ${core_headers} <gmock/gmock.h> <gtest/gtest.h> LIBRARIES Qt6::Core GTest::gmock)
