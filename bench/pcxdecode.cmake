target_link_libraries(bench_pcxdecode PRIVATE pcx_core)
target_compile_definitions(bench_pcxdecode PRIVATE TVT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
