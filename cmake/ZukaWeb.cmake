# The browser build (configured with emcmake): the game's own libraries compiled to
# WebAssembly against SDL2 and its libraries built by web/build-deps into a prefix, and
# the page around it. Tests of the libraries run in the desktop build; this build adds
# the browser tests.

set(ZUKA_WEB_PREFIX "" CACHE PATH "The prefix web/build-deps installed the web libraries into")
if(NOT ZUKA_WEB_PREFIX OR NOT EXISTS "${ZUKA_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "ZUKA_WEB_PREFIX must name the prefix made by web/build-deps (no libSDL2.a in "
                      "'${ZUKA_WEB_PREFIX}/lib'); web/build sets it")
endif()
if(NOT ZUKA_ASSET_DIR OR NOT EXISTS "${ZUKA_ASSET_DIR}/alamakota.ttf")
  message(FATAL_ERROR "ZUKA_ASSET_DIR must name the assets of a desktop build ('${ZUKA_ASSET_DIR}' has none)")
endif()
set(ZUKA_ASSET_DIR "${ZUKA_ASSET_DIR}" CACHE PATH "Folder the page's assets are packed from")

# Nothing may come from emscripten's ports (they download): the libraries are ours.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

find_package(pugixml REQUIRED CONFIG PATHS "${ZUKA_WEB_PREFIX}" NO_DEFAULT_PATH)

# The same target name the desktop build gets from pkg-config, so platform/sdl links the
# same way on both.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ZUKA_WEB_PREFIX}/include;${ZUKA_WEB_PREFIX}/include/SDL2"
  INTERFACE_LINK_LIBRARIES
    "${ZUKA_WEB_PREFIX}/lib/libSDL2_mixer.a;${ZUKA_WEB_PREFIX}/lib/libSDL2_ttf.a;${ZUKA_WEB_PREFIX}/lib/libSDL2_image.a;${ZUKA_WEB_PREFIX}/lib/libfreetype.a;${ZUKA_WEB_PREFIX}/lib/libpng16.a;${ZUKA_WEB_PREFIX}/lib/libz.a;${ZUKA_WEB_PREFIX}/lib/libSDL2.a")
