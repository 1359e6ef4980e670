target_link_libraries(test_tekslad PRIVATE tekslad_ui)
target_include_directories(test_tekslad PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(test_tekslad tekslad)
target_compile_definitions(test_tekslad PRIVATE TVT_VERSION="${PROJECT_VERSION}")
# The end-to-end runs in a real terminal (tmux).
add_test(NAME tekslad_tmux
         COMMAND ${TVT_TEST_LAUNCHER} sh ${CMAKE_CURRENT_LIST_DIR}/tmux_e2e.sh $<TARGET_FILE:tekslad>)
math(EXPR _tmux_timeout "120 * ${TVT_TIMEOUT_FACTOR}")
set_tests_properties(tekslad_tmux PROPERTIES TIMEOUT ${_tmux_timeout})
