target_link_libraries(test_testcard PRIVATE testcard_core PkgConfig::PNG)
add_dependencies(test_testcard package_data pattern2)
