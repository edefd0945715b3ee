# test_tutorial: the first-time tutorial in the main scene built from the repository's content, on the
# headless backend. It shares the main scene's test fixture with test_scenes.
add_executable(test_tutorial ${sources} ${support} ${CMAKE_CURRENT_SOURCE_DIR}/scenes/MainSceneFixture.cpp)
target_include_directories(test_tutorial PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_tutorial PRIVATE wagtide_game wagtide_engine_headless wagtide_server_lib
  GTest::gmock GTest::gtest_main)
target_compile_definitions(test_tutorial PRIVATE
  WAGTIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  WAGTIDE_BINARY_DIR="${CMAKE_BINARY_DIR}"
  WAGTIDE_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
gtest_discover_tests(test_tutorial DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  PROPERTIES LABELS tutorial)
