# The browser build, configured with emcmake by scripts/build-web: the engine (with its SDL and
# browser layers, without libcurl), the game and the browser's main, linked to SDL2, SDL2_image,
# SDL2_ttf (on freetype) built for WebAssembly under WAGTIDE_WEB_PREFIX; sound plays on SDL's own
# audio device, as on the desktop. The game's content, assets and fonts are packed into
# wagtide.data, which the page downloads before it starts.
set(WAGTIDE_WEB_PREFIX "" CACHE PATH "Where scripts/build-web installed SDL2 and its companions")
if(NOT WAGTIDE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs -DWAGTIDE_WEB_PREFIX=<build-web/deps/prefix> (scripts/build-web)")
endif()
set(P ${WAGTIDE_WEB_PREFIX})

# nlohmann's single header, linked into the prefix's include folder by scripts/build-web.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${P}/include)

add_library(wagtide_web_sdl INTERFACE)
target_include_directories(wagtide_web_sdl INTERFACE ${P}/include ${P}/include/SDL2)
target_link_libraries(wagtide_web_sdl INTERFACE ${P}/lib/libSDL2_ttf.a
  ${P}/lib/libfreetype.a ${P}/lib/libpng16.a ${P}/lib/libz.a ${P}/lib/libSDL2_image.a
  ${P}/lib/libSDL2.a)

# The game reads malformed files by catching the parser's exceptions.
# A coroutine handing over to another is a tail call (WebAssembly tail calls: Chrome 112,
# Firefox 121, Safari 18.2). The warnings left out are clang's own about code gcc builds clean.
add_compile_options(-fexceptions -fcoroutines-ts -mtail-call -Wno-mismatched-tags
  -Wno-deprecated-experimental-coroutine -Wno-unused-private-field -Wno-unused-const-variable)
# C++20's <coroutine> over the library's experimental one.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/app/web/include)
add_link_options(-fexceptions -mtail-call)

file(GLOB_RECURSE WEB_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
list(FILTER WEB_ENGINE_SOURCES EXCLUDE REGEX "/engine/headless/|/engine/web/CurlWeb.cpp$|/PageHooks.cpp$")
add_library(wagtide_engine STATIC ${WEB_ENGINE_SOURCES})
target_include_directories(wagtide_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(wagtide_engine PUBLIC nlohmann_json::nlohmann_json wagtide_web_sdl)

file(GLOB_RECURSE WEB_GAME_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/game/*.cpp)
add_library(wagtide_game STATIC ${WEB_GAME_SOURCES})
target_link_libraries(wagtide_game PUBLIC wagtide_engine)
target_compile_definitions(wagtide_game PUBLIC WAGTIDE_DEFAULT_CONTENT_DIR="/content"
  WAGTIDE_DEFAULT_ASSETS_DIR="/assets")

# The page hooks nothing calls from C++ are linked in whole (a library would drop them).
add_executable(wagtide ${CMAKE_SOURCE_DIR}/app/web/WebGame.cpp
  ${CMAKE_SOURCE_DIR}/engine/browser/PageHooks.cpp
  ${CMAKE_SOURCE_DIR}/app/wagtide/NotificationPump.cpp)
target_link_libraries(wagtide PRIVATE wagtide_game)

# The fonts fonts.json names that exist here, each at its own path in the page's file system; the
# colour emoji font (11 MB) draws the items' pictures until every item has art of its own.
option(WAGTIDE_WEB_EMOJI_FONT "Pack the colour emoji font into the browser build's data" ON)
set(WEB_FONTS
  /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
if(WAGTIDE_WEB_EMOJI_FONT)
  list(APPEND WEB_FONTS /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf)
endif()
set(WEB_PRELOAD "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" "SHELL:--exclude-file *.py")
foreach(font IN LISTS WEB_FONTS)
  if(EXISTS ${font})
    list(APPEND WEB_PRELOAD "SHELL:--preload-file ${font}@${font}")
  endif()
endforeach()

target_link_options(wagtide PRIVATE ${WEB_PRELOAD}
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:-s EXPORTED_FUNCTIONS=_main,_malloc,_free"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=FS"
  -sENVIRONMENT=web
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/engine/browser/BrowserLibrary.js")
set_property(TARGET wagtide APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/engine/browser/BrowserLibrary.js)
set_target_properties(wagtide PROPERTIES SUFFIX ".js")
# The data is repacked whenever content or assets change.
file(GLOB_RECURSE WEB_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET wagtide APPEND PROPERTY LINK_DEPENDS ${WEB_DATA_FILES})
