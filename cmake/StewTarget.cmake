# Our own code builds with warnings as errors; third-party headers come in as system headers.
function(stew_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # At -O3 GCC 12 warns of overlapping copies and uninitialised strings inside the standard library's own
  # inlined string code (a release build stops there); optimised GCC builds leave those two out.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Wno-restrict -Wno-maybe-uninitialized>)
  endif()
endfunction()

# A library made of every source below DIR (folders are the unit of ownership, so new files need no CMake edit).
function(stew_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  stew_warnings(${target})
endfunction()

# A layer of the game (src/framework, src/widgets, src/assets, src/game): one library of every source below
# DIR, linking the layers above it. An empty layer is an interface library until its first source lands.
function(stew_layer target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
    stew_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()
