# The page: zuka.js and zuka.wasm from WebMain.cpp, the assets packed into zuka.data
# (sounds, font, sprite-sheet descriptions) and one package of pictures per density
# (pictures-1x.data, -2x, -3x with their loaders), and the page's own files, all in
# <build>/site, ready to be served as they are. The page fetches only the pictures of the
# density it will show.

set(ZUKA_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(page_dir ${CMAKE_CURRENT_SOURCE_DIR}/web)

add_executable(zuka WebMain.cpp)
target_link_libraries(zuka PRIVATE zuka_hosts zuka_sdl PkgConfig::SDL2)
zuka_warnings(zuka)
set_target_properties(zuka PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZUKA_SITE_DIR})

# SDL's browser audio calls these from JavaScript only, so the linker would drop them;
# in a response file the dollar signs reach emcc as written.
set(link_rsp ${CMAKE_CURRENT_BINARY_DIR}/zuka-link.rsp)
file(WRITE ${link_rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${ZUKA_ASSET_DIR}/*)
target_link_options(zuka PRIVATE
  "@${link_rsp}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  "-sEXPORTED_FUNCTIONS=_main,_zukaStart,_zukaState,_zukaFramePoint,_zukaFrameCost,_zukaBrowserBack,_zukaPortraitFrame,_zukaWriteSettings"
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString"
  -lidbfs.js
  "SHELL:--pre-js ${page_dir}/pre.js"
  "SHELL:--preload-file ${ZUKA_ASSET_DIR}@/assets"
  # Pictures come in their own packages, below; the application icons are the page's own
  # files, not the game's.
  "SHELL:--exclude-file *.png"
  "SHELL:--exclude-file */2x"
  "SHELL:--exclude-file */3x")
set_property(TARGET zuka APPEND PROPERTY LINK_DEPENDS ${page_dir}/pre.js ${asset_files})

# Each set into the game's asset folder, whatever its density: the page tells the game
# which one it fetched.
set(file_packager ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(picture_packages "")
foreach(density 1 2 3)
  if(density EQUAL 1)
    set(set_dir ${ZUKA_ASSET_DIR})
  else()
    set(set_dir ${ZUKA_ASSET_DIR}/${density}x)
  endif()
  file(GLOB set_pictures CONFIGURE_DEPENDS ${set_dir}/*.png)
  list(FILTER set_pictures EXCLUDE REGEX "/zuka-icon[^/]*$")
  if(NOT set_pictures)
    message(FATAL_ERROR "no pictures in ${set_dir}: the assets of ${ZUKA_ASSET_DIR} are incomplete")
  endif()
  set(mapped "")
  foreach(picture IN LISTS set_pictures)
    get_filename_component(name ${picture} NAME)
    list(APPEND mapped "${picture}@/assets/${name}")
  endforeach()
  set(out ${ZUKA_SITE_DIR}/pictures-${density}x)
  add_custom_command(
    OUTPUT ${out}.data ${out}.js
    COMMAND ${Python3_EXECUTABLE} ${file_packager} ${out}.data --preload ${mapped} --js-output=${out}.js --no-node
    DEPENDS ${set_pictures}
    COMMENT "Packing the ${density}x pictures"
    VERBATIM)
  list(APPEND picture_packages ${out}.data ${out}.js)
endforeach()
add_custom_target(zuka_picture_packages ALL DEPENDS ${picture_packages})

foreach(file index.html page.js sw.js)
  configure_file(${page_dir}/${file} ${ZUKA_SITE_DIR}/${file} COPYONLY)
endforeach()
foreach(icon zuka-icon-192.png zuka-icon-512.png)
  configure_file(${ZUKA_ASSET_DIR}/${icon} ${ZUKA_SITE_DIR}/${icon} COPYONLY)
endforeach()

# Android crops a maskable icon to its own shape: the icon on its own sky colour, inside
# the middle 80 % that every shape keeps.
find_program(ZUKA_CONVERT NAMES convert-im6.q16 convert)
if(NOT ZUKA_CONVERT)
  message(FATAL_ERROR "ImageMagick's convert makes the page's maskable icon: apt-get install imagemagick")
endif()
set(maskable ${ZUKA_SITE_DIR}/zuka-icon-maskable-512.png)
add_custom_command(
  OUTPUT ${maskable}
  COMMAND ${ZUKA_CONVERT} -size 512x512 "xc:#baeee6" "(" ${ZUKA_ASSET_DIR}/zuka-icon-512.png -resize 72% ")" -gravity
          center -composite -strip ${maskable}
  DEPENDS ${ZUKA_ASSET_DIR}/zuka-icon-512.png
  COMMENT "Making the maskable icon"
  VERBATIM)

# Screenshots for an install prompt, which web/build takes with the headless runner; a
# build without them has a manifest without them.
set(ZUKA_WEB_SCREENSHOTS "" CACHE PATH "folder with screenshot-menu.png and screenshot-board.png for the manifest")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${page_dir}/manifest.webmanifest)
file(READ ${page_dir}/manifest.webmanifest manifest)
set(screenshots "")
if(ZUKA_WEB_SCREENSHOTS AND EXISTS ${ZUKA_WEB_SCREENSHOTS}/screenshot-menu.png
   AND EXISTS ${ZUKA_WEB_SCREENSHOTS}/screenshot-board.png)
  foreach(shot screenshot-menu.png screenshot-board.png)
    configure_file(${ZUKA_WEB_SCREENSHOTS}/${shot} ${ZUKA_SITE_DIR}/${shot} COPYONLY)
    list(APPEND screenshots ${ZUKA_SITE_DIR}/${shot})
  endforeach()
else()
  message(WARNING "no screenshots in ZUKA_WEB_SCREENSHOTS (web/build takes them): the manifest has none")
  string(JSON manifest REMOVE "${manifest}" screenshots)
  file(REMOVE ${ZUKA_SITE_DIR}/screenshot-menu.png ${ZUKA_SITE_DIR}/screenshot-board.png)
endif()
file(WRITE ${ZUKA_SITE_DIR}/manifest.webmanifest "${manifest}")

# The page sealed for serving: version.json, the names and hashes of the files that the
# service worker keeps to, and the compressed copies a server sends; made again whenever
# a file of the page changes.
set(page_files "")
foreach(file index.html page.js sw.js manifest.webmanifest zuka-icon-192.png zuka-icon-512.png)
  list(APPEND page_files ${ZUKA_SITE_DIR}/${file})
endforeach()
list(APPEND page_files ${maskable} ${screenshots})
set(site_files ${PROJECT_SOURCE_DIR}/web/site-files)
add_custom_command(
  OUTPUT ${ZUKA_SITE_DIR}/version.json
  COMMAND ${Python3_EXECUTABLE} ${site_files} ${ZUKA_SITE_DIR}
  DEPENDS zuka ${picture_packages} ${page_files} ${site_files}
  COMMENT "Sealing the page: its files' hashes and compressed copies"
  VERBATIM)
add_custom_target(zuka_site ALL DEPENDS ${ZUKA_SITE_DIR}/version.json)

# The page in headless Chromium (web/browser-test.js says what it checks), with
# playwright-core from npm installed by web/build into ZUKA_WEB_NODE_MODULES.
set(ZUKA_WEB_NODE_MODULES "" CACHE PATH "node_modules folder holding playwright-core, for the browser tests")
find_program(ZUKA_CHROMIUM NAMES chromium chromium-browser)
find_program(ZUKA_NODE node)
if(ZUKA_WEB_NODE_MODULES AND ZUKA_CHROMIUM AND ZUKA_NODE)
  add_test(NAME browser_page
           COMMAND ${ZUKA_NODE} ${PROJECT_SOURCE_DIR}/web/browser-test.js --site ${ZUKA_SITE_DIR}
                   --modules ${ZUKA_WEB_NODE_MODULES} --chromium ${ZUKA_CHROMIUM}
                   --shots ${CMAKE_BINARY_DIR}/browser-shots)
  set_tests_properties(browser_page PROPERTIES TIMEOUT 300)
else()
  message(WARNING "no chromium, node or playwright-core: the browser tests are not run")
endif()
