# The browser profile (configured with emcmake, see web/build): the game compiled to
# WebAssembly in a page. Its libraries are found as cmake/ZukaWeb.cmake says; the tests
# of the libraries run in the desktop build, and this build adds the page's own test.
set(ZUKA_PLATFORM browser)
set(ZUKA_DESKTOP OFF)
include(${CMAKE_CURRENT_LIST_DIR}/ZukaWeb.cmake)

# In platform/sdl/: the page's animation frames as the loop, the page's storage and back
# gesture (BrowserPage.cpp) and the platform's answers (platform/sdl/Platform.h: WebGL,
# assets packed into /assets, settings in the storage folder, warnings on the console).
set(ZUKA_PLATFORM_SOURCES SdlWindowBrowser.cpp BrowserPage.cpp PlatformBrowser.cpp)
set(ZUKA_PLATFORM_LIBRARIES "")
# The program is hosts/WebMain.cpp and the page around it; analytics go nowhere.
set(ZUKA_HOST_PROGRAM ${PROJECT_SOURCE_DIR}/hosts/web/Page.cmake)
set(ZUKA_REQUIRE_JNI OFF)
set(ZUKA_PLATFORM_TESTS OFF)
