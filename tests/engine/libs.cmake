target_link_libraries(test_engine PRIVATE tvt_core PkgConfig::PNG)
target_include_directories(test_engine PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform)
add_dependencies(test_engine package_data tvtutor)
