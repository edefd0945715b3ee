# Each folder of sources becomes part of its layer's library by globbing, so adding a
# file never needs a CMake edit. Folders are listed per layer in that layer's CMakeLists.
function(wagtide_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# The built-in content and assets are read from the source tree in builds; an installed
# game finds them next to its binary.
set(WAGTIDE_CONTENT_DIR ${CMAKE_SOURCE_DIR}/content)
set(WAGTIDE_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)

# The project's libraries are static; a test build may make them shared instead, so that the
# thirty test programs do not each carry their own copy of the game (a sanitizer build's copies
# alone take gigabytes of disk).
option(WAGTIDE_SHARED_LIBRARIES "Build the project's libraries as shared libraries" OFF)

# A layer whose folders hold no sources yet still makes a library.
function(wagtide_library name)
  set(sources ${ARGN})
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/stub_${name}.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "namespace { [[maybe_unused]] int stub_${name} = 0; }\n")
    endif()
    set(sources ${stub})
  endif()
  if(WAGTIDE_SHARED_LIBRARIES)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
endfunction()
