# Compiler settings, and the few functions with which every folder declares its target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The program folder: what a teacher gets, with the content in Common/.
set(QUORVIA_PROGRAM_DIR "${PROJECT_BINARY_DIR}/bin")

# Option records are filled with designated initialisers, which leave the other fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS _GLIBCXX_ASSERTIONS)
include_directories("${PROJECT_SOURCE_DIR}/src")

if(QUORVIA_FUZZ)
  # Every library a fuzzer reaches is instrumented for it; clang is needed.
  add_compile_options(-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
elseif(QUORVIA_SANITIZE)
  add_compile_options(-O1 -g1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  # The instrumentation makes GCC's flow analysis report variables that are in fact initialised.
  add_compile_options(-Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
elseif(QUORVIA_CHECK_ODR)
  # A link that compares the definitions of all sources and fails where one name has two; nothing is optimised,
  # which keeps it quick.
  add_compile_options(-O0 -flto)
  add_link_options(-flto=auto -Werror=odr -Werror=lto-type-mismatch)
elseif(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-O0 -g)
else()
  add_compile_options(-O2)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness is what precompiled headers need, and
  # the inode cache saves hashing their hundreds of megabytes for every source. Only depend mode notices a change
  # to the list of precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

# Two precompiled headers serve all targets: one for code that needs QtCore only, one for code that draws.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
set(standard_headers <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <variant> <vector>)
add_library(pch_CORE OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(pch_CORE PUBLIC Qt6::Core)
target_precompile_headers(pch_CORE PRIVATE ${standard_headers} <QDate> <QJsonObject> <QString> <QStringList>)
add_library(pch_GUI OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(pch_GUI PUBLIC Qt6::Widgets)
# Not all of <QtWidgets>: GCC would instantiate its templates anew in every source, which triples the time.
target_precompile_headers(pch_GUI PRIVATE ${standard_headers}
  <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDate> <QDialog> <QDir> <QElapsedTimer> <QGraphicsObject>
  <QGraphicsScene> <QGraphicsSceneMouseEvent> <QGraphicsView> <QGridLayout> <QKeyEvent> <QLabel> <QLineEdit> <QPainter>
  <QPainterPath> <QPushButton> <QRadioButton> <QTimer>)

# Each function below takes: NAME CORE|GUI SOURCES file... [USES target...]
function(quorvia_configure_target name kind)
  cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_USES} $<IF:$<STREQUAL:${kind},GUI>,Qt6::Widgets,Qt6::Core>)
  target_precompile_headers(${name} REUSE_FROM pch_${kind})
endfunction()

function(quorvia_library name)
  add_library(${name} STATIC)
  quorvia_configure_target(${name} ${ARGN})
endfunction()

function(quorvia_program name)
  add_executable(${name})
  quorvia_configure_target(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${QUORVIA_PROGRAM_DIR}")
endfunction()

# A test also takes, last, [APART suite...]: suites that run as tests of their own (NAME_suite), beside the one of the rest,
# so that long sweeps run side by side and each stays within the time that ctest gives a test.
function(quorvia_test name kind)
  cmake_parse_arguments(TEST "" "" "APART" ${ARGN})
  add_executable(${name})
  quorvia_configure_target(${name} ${kind} ${TEST_UNPARSED_ARGUMENTS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE test_main_${kind})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
  set(apart "")
  foreach(suite IN LISTS TEST_APART)
    add_test(NAME ${name}_${suite} COMMAND ${name} --gtest_filter=${suite}.*)
    set_tests_properties(${name}_${suite} PROPERTIES ENVIRONMENT "${QUORVIA_TEST_ENVIRONMENT}")
    list(APPEND apart "${suite}.*")
  endforeach()
  if(apart)
    list(JOIN apart ":" apart)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${apart})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${QUORVIA_TEST_ENVIRONMENT}")
endfunction()
