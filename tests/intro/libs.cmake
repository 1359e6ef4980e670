target_link_libraries(test_intro PRIVATE tvt_core PkgConfig::PNG)
add_dependencies(test_intro package_data tvtutor)
