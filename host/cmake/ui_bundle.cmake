# Builds the UI with Vite and turns ui/dist into a generated C++ asset table, so the
# executable carries the whole bundle and reads no UI file at run time.
option(VANTRO_BUILD_UI "Run the UI build before packing ui/dist" ON)

set(VANTRO_REPO_ROOT ${CMAKE_SOURCE_DIR})
set(VANTRO_UI_DIR ${VANTRO_REPO_ROOT}/ui)
set(VANTRO_UI_DIST ${VANTRO_UI_DIR}/dist CACHE PATH "The UI build output that gets embedded")

add_library(vantro_packer_lib STATIC assets/packer/packer.cpp)
target_include_directories(vantro_packer_lib PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(vantro_packer_lib PUBLIC PkgConfig::BROTLI OpenSSL::Crypto)

add_executable(vantro_asset_packer assets/packer/main.cpp)
target_link_libraries(vantro_asset_packer PRIVATE vantro_packer_lib)

set(ui_stamp ${CMAKE_CURRENT_BINARY_DIR}/ui_build.stamp)
if(VANTRO_BUILD_UI)
  # Every UI source except installed packages and the build output: a change re-runs the build.
  file(GLOB_RECURSE ui_sources CONFIGURE_DEPENDS
    ${VANTRO_UI_DIR}/*.ts ${VANTRO_UI_DIR}/*.tsx ${VANTRO_UI_DIR}/*.css ${VANTRO_UI_DIR}/*.html
    ${VANTRO_UI_DIR}/*.json ${VANTRO_UI_DIR}/*.svg ${VANTRO_UI_DIR}/*.png ${VANTRO_UI_DIR}/*.ico
    ${VANTRO_UI_DIR}/*.woff2 ${VANTRO_UI_DIR}/*.mp3 ${VANTRO_UI_DIR}/*.webp)
  list(FILTER ui_sources EXCLUDE REGEX "/ui/(node_modules|dist)/")
  list(FILTER ui_sources EXCLUDE REGEX "\\.test\\.(ts|tsx)$")
  add_custom_command(
    OUTPUT ${ui_stamp}
    COMMAND npm run build -w ui
    COMMAND ${CMAKE_COMMAND} -E touch ${ui_stamp}
    WORKING_DIRECTORY ${VANTRO_REPO_ROOT}
    DEPENDS ${ui_sources} ${VANTRO_REPO_ROOT}/package-lock.json
    COMMENT "Building the UI bundle (npm run build -w ui)"
    VERBATIM USES_TERMINAL)
else()
  # Pack whatever ui/dist holds (for machines that build the UI separately).
  add_custom_command(
    OUTPUT ${ui_stamp}
    COMMAND ${CMAKE_COMMAND} -E touch ${ui_stamp}
    DEPENDS ${VANTRO_UI_DIST}/index.html
    VERBATIM)
endif()

set(VANTRO_GENERATED_ASSETS ${CMAKE_CURRENT_BINARY_DIR}/generated/embedded_assets.cpp)
add_custom_command(
  OUTPUT ${VANTRO_GENERATED_ASSETS}
  COMMAND vantro_asset_packer ${VANTRO_UI_DIST} ${VANTRO_GENERATED_ASSETS}
  DEPENDS vantro_asset_packer ${ui_stamp}
  COMMENT "Packing ui/dist into the embedded asset table"
  VERBATIM)
