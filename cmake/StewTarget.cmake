# Our own code builds with warnings as errors; third-party headers come in as system headers.
function(stew_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# A library made of every source below DIR (folders are the unit of ownership, so new files need no CMake edit).
function(stew_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  stew_warnings(${target})
endfunction()
