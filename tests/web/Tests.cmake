# The browser version in headless chromium (tests/web/BrowserPlayTest.py): skipped, with a line
# saying why, where chromium or scripts/build-web's site is missing. Only in the plain build: the
# sanitizers would watch the content server alone, and the run takes minutes.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND AND NOT WAGTIDE_SANITIZE)
  add_test(NAME web_browser_play
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/web/BrowserPlayTest.py)
  set_tests_properties(web_browser_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS web
    ENVIRONMENT "WAGTIDE_SERVER=$<TARGET_FILE:wagtide-server>;WAGTIDE_WEB_SITE=${CMAKE_SOURCE_DIR}/build-web/site")
endif()
