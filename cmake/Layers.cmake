# quillfen_layer(NAME [libraries...]) makes the library of src/NAME from every source below that folder.
#
# Layers are object libraries: components register themselves by name and are made from templates, so an archive
# would drop the ones that no code refers to.
function(quillfen_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  list(REMOVE_ITEM sources ${QUILLFEN_SHARED_WITH_TOOLS})
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC fmt::fmt Boost::headers PRIVATE ${ARGN})
  target_link_libraries(game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()

# Everything but main(): what the game, its tools and its tests link.
add_library(game INTERFACE)
add_dependencies(game assets)
