# Included by the top-level CMakeLists.txt in the sanitizer build (TVT_SANITIZE, and the
# fuzzer build, which is the same build). README.md beside this file tells the workflow.
add_compile_definitions(TVT_SANITIZE=1)
# Optimised as the fuzzers want it, and quick to compile on two cores: -O1, line tables
# only (file and line in every report's stack; no types or locals for a debugger). The
# Makefile leaves the build type empty, so that these are the only such flags.
add_compile_options(-O1 -gline-tables-only)

# Every executable carries the sanitizers' default options (options.cpp), so a program run
# by a test, by the build (tvtool, fontgen, test discovery) or by hand behaves the same.
add_library(tvt_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/options.cpp)
target_compile_definitions(tvt_sanitizer_options PRIVATE
  TVT_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:tvt_sanitizer_options>")

# Tests run through run.sh, which collects the reports of the test and of every program it
# starts and fails the test on any of them.
set(TVT_TEST_LAUNCHER sh ${CMAKE_CURRENT_LIST_DIR}/run.sh)
# Sanitized code runs two to three times slower: the per-test time limits grow with it.
set(TVT_TIMEOUT_FACTOR 3)
