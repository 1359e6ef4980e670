# tests/window: the real-window harness. window_demo.cpp is a program of its own, driven
# by run.sh in a virtual X display and compared with its headless run.
get_target_property(_window_sources test_window SOURCES)
list(FILTER _window_sources EXCLUDE REGEX "window_demo\\.cpp$")
set_property(TARGET test_window PROPERTY SOURCES ${_window_sources})
add_executable(window_demo ${area_dir}/window_demo.cpp)
target_link_libraries(window_demo PRIVATE platform)
target_link_libraries(test_window PRIVATE platform)
add_dependencies(test_window window_demo)
target_compile_definitions(test_window PRIVATE WINDOW_DEMO="$<TARGET_FILE:window_demo>"
  WINDOW_DIR="${area_dir}")
