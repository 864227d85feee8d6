# The programs look for their assets in ../share/quillfen. In the build tree the hand-written folders are links, so an
# edited template needs no build; atlases and sounds are made there by the builders in tools/.
set(QUILLFEN_ASSET_DIR ${CMAKE_BINARY_DIR}/share/quillfen)
set(QUILLFEN_WRITTEN_ASSETS Config Data Level Prefabs Scenes TextAsset shaders)

file(MAKE_DIRECTORY ${QUILLFEN_ASSET_DIR}/fonts)
file(CREATE_LINK ${QUILLFEN_FONT} ${QUILLFEN_ASSET_DIR}/fonts/main.otf SYMBOLIC)
foreach(folder IN LISTS QUILLFEN_WRITTEN_ASSETS)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${QUILLFEN_ASSET_DIR}/${folder} SYMBOLIC)
endforeach()

# Tools and tests reach fixtures and solutions through this link, so that no program holds a source path.
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/share/source SYMBOLIC)

add_custom_target(assets ALL)
