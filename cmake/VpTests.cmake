# How the test programs are built and named. Every ctest name reads FOLDER.Subject, FOLDER being
# the test's first folder under tests/ (tests/tools/kvr: "tools"): app.Menu, windows.Fonts,
# engine.BuildDeck.AnyNonZeroModeIsCardOrder... so that `ctest -R '^windows\.'` runs one folder.
include(GoogleTest)

function(vp_test_folder out)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${path}")
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# vp_qt_test(Subject [LIBRARIES lib...] [SOURCES file...] [ENVIRONMENT VAR=value...])
# The Qt Test program FOLDER_SubjectTest, built from SubjectTest.cpp and SOURCES with the Qt test
# support, run as the test FOLDER.Subject on the offscreen platform unless ENVIRONMENT sets
# QT_QPA_PLATFORM itself, with the settings folder XDG_CONFIG_HOME in the build tree.
function(vp_qt_test subject)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;SOURCES;ENVIRONMENT")
  vp_test_folder(folder)
  set(target ${folder}_${subject}Test)
  add_executable(${target} ${subject}Test.cpp ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} vp_qt_test_support)
  add_test(NAME ${folder}.${subject} COMMAND ${target})
  set(environment ${arg_ENVIRONMENT})
  if(NOT environment MATCHES "(^|;)QT_QPA_PLATFORM=")
    list(PREPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  # The settings the windows read (the text size) come from the build tree, never the home.
  list(APPEND environment XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config)
  set_tests_properties(${folder}.${subject} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# vp_gtest(target SOURCES file... [LIBRARIES lib...] [DISCOVERY option...])
# A GoogleTest program with the test support and its main function (which prints the test seed
# under a failed test that drew with it); its tests are found as FOLDER.Suite.Case, DISCOVERY
# passing further options to gtest_discover_tests.
function(vp_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES;DISCOVERY")
  vp_test_folder(folder)
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} vp_gtest_main)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  gtest_discover_tests(${target} TEST_PREFIX "${folder}." ${arg_DISCOVERY})
endfunction()
