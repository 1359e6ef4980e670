# The page's own C++ that does not need the browser: the address parsed into switches.
target_sources(test_web PRIVATE ${CMAKE_SOURCE_DIR}/web/query.cpp)
