# Included from the top level (not a subfolder), so the package folder holds only baked content.
# The content target bakes content/ into the package folder ${CMAKE_BINARY_DIR}/content, again whenever a
# source under content/ or the baker changes. Fingerprints in bake-cache/ let unchanged atlases and
# sounds be skipped.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
list(FILTER content_sources EXCLUDE REGEX "\\.md$")
# The list of sources is a dependency too: a file added, removed or renamed (a rename keeps the file's old
# time) rewrites it, so the package is baked again.
string(REPLACE ";" "\n" content_list "${content_sources}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/bake-cache/content-sources.txt CONTENT "${content_list}\n")

set(STEW_PACKAGE_DIR ${CMAKE_BINARY_DIR}/content)
set(bake_cache ${CMAKE_BINARY_DIR}/bake-cache)
set(bake_stamp ${bake_cache}/content.stamp)
# The catalogue is an output too, so a deleted package folder is baked again.
add_custom_command(OUTPUT ${bake_stamp} ${STEW_PACKAGE_DIR}/catalogue.json
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:bake> --source ${PROJECT_SOURCE_DIR}/content --out ${STEW_PACKAGE_DIR} --cache ${bake_cache}
  COMMAND ${CMAKE_COMMAND} -E touch ${bake_stamp}
  DEPENDS bake ${content_sources} ${CMAKE_BINARY_DIR}/bake-cache/content-sources.txt
  COMMENT "Baking content"
  VERBATIM)
set(check_stamp ${bake_cache}/check.stamp)
add_custom_command(OUTPUT ${check_stamp}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
          $<TARGET_FILE:check-content> ${STEW_PACKAGE_DIR} ${PROJECT_SOURCE_DIR}/content
  COMMAND ${CMAKE_COMMAND} -E touch ${check_stamp}
  DEPENDS check-content ${bake_stamp}
  COMMENT "Checking templates and scenes"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${bake_stamp} ${check_stamp})

# The game, the playtest and the tests read the package, so they wait for it. They are made after this
# folder, so the wiring runs once the whole project is read.
function(stew_depend_on_content)
  foreach(target stewpot playtest test_engine test_math test_framework test_widgets test_assets test_game
                 test_app test_tools)
    if(TARGET ${target})
      add_dependencies(${target} content)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL stew_depend_on_content)
