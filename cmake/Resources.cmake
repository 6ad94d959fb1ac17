# The runtime data folder of a build: <build>/data/Resources is the packaged
# resources (the hand-authored assets/Resources merged with what the generator
# tools wrote into <build>/generated/Resources), <build>/data/StreamingAssets the
# streaming assets. The game and the tests read this folder.
set(TARN_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(TARN_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated/Resources)

add_custom_target(stage_resources ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARN_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TARN_DATA_DIR}/Resources ${TARN_GENERATED_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/Resources ${TARN_DATA_DIR}/Resources
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TARN_GENERATED_DIR} ${TARN_DATA_DIR}/Resources
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets/StreamingAssets ${TARN_DATA_DIR}/StreamingAssets
  COMMENT "Staging the game's data folder"
  VERBATIM)

# Generator targets (art, sound) that rooms declare run before staging.
function(tarn_stage_after_generators)
  get_property(generators GLOBAL PROPERTY TARN_GENERATORS)
  foreach(gen IN LISTS generators)
    add_dependencies(stage_resources ${gen})
  endforeach()
endfunction()
