# The desktop profile: the game in a window of its own through SDL2 (X11 or Wayland), the
# headless runner, and the tests and benchmarks of every folder. Chosen in the top
# CMakeLists.txt when the build is neither for a browser nor for Android.
set(ZUKA_PLATFORM desktop)
set(ZUKA_DESKTOP ON)

find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libpng zlib)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
if(ZUKA_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
include(GoogleTest)
if(NOT DEFINED ZUKA_ASSET_DIR)
  set(ZUKA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets CACHE PATH "Folder the game loads its assets from")
endif()

# In platform/sdl/: the window's loop (its own, sleeping while nothing moves) and the
# platform's answers (platform/sdl/Platform.h: the GPU's renderer where /dev/dri is,
# assets beside the installed program, settings in the XDG data folder, warnings on
# standard error); X11 to ask whether a window manager runs (WindowManager.cpp).
set(ZUKA_PLATFORM_SOURCES SdlWindowDesktop.cpp PlatformDesktop.cpp)
set(ZUKA_PLATFORM_LIBRARIES PkgConfig::X11)
# The program is hosts/main.cpp, built in hosts/; host calls go to the analytics log
# (--analytics-log), so the bridge's JNI service is built only where jni.h is, for its
# tests.
set(ZUKA_HOST_PROGRAM "")
set(ZUKA_REQUIRE_JNI OFF)
set(ZUKA_PLATFORM_TESTS ON)
