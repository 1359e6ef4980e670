target_link_libraries(test_shell PRIVATE tvt_core PkgConfig::PNG)
add_dependencies(test_shell package_data tvtutor)
