# test_sdl: the SDL backend drawing real pixels. It needs a display, so ctest runs it under a
# virtual X server (xvfb-run) as one test; the cases that need a window skip themselves with a
# message when no display can be opened. Screenshots stay in the build tree (tests/sdl/).
if(NOT TARGET wagtide_engine_sdl)
  return()
endif()
add_executable(test_sdl ${sources} ${support})
target_include_directories(test_sdl PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_sdl PRIVATE wagtide_game wagtide_engine_sdl wagtide_engine_headless
  PkgConfig::SDL2 GTest::gmock GTest::gtest_main)
target_compile_definitions(test_sdl PRIVATE
  WAGTIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  WAGTIDE_BINARY_DIR="${CMAKE_BINARY_DIR}"
  WAGTIDE_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME sdl COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:test_sdl>)
else()
  add_test(NAME sdl COMMAND test_sdl)
endif()
# The system's GL driver is unloaded before the leak check runs, so its leftovers cannot be told
# apart from ours: leak checking is off for this program (the kit and demo code is leak-checked
# headless in test_ui).
set_tests_properties(sdl PROPERTIES LABELS sdl
  ENVIRONMENT "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1")
# WindowModuleTest runs the game's binary, which opens its window through its backend module.
if(TARGET wagtide)
  add_dependencies(test_sdl wagtide)
endif()
