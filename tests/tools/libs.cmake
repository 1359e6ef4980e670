target_link_libraries(test_tools PRIVATE tvtool_lib tvt_core)
add_dependencies(test_tools tvtool)
# The saved-image cross test needs the graphics layer's implementation.
if(EXISTS ${CMAKE_SOURCE_DIR}/platform/graph.cpp)
  target_compile_definitions(test_tools PRIVATE TVT_HAVE_GRAPH=1)
endif()
add_dependencies(test_tools package_data)
