target_link_libraries(test_pcxshow PRIVATE pcx_core PkgConfig::PNG)
add_dependencies(test_pcxshow pcxshow package_data)
target_compile_definitions(test_pcxshow PRIVATE TVT_LAUNCH_WORD="${TVT_LAUNCH_WORD}")
