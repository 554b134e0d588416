# The Android profile, on paper: what the build will choose once the Android host (an
# activity of SDL2's Android project, with the game as its native library) is made. Until
# then configuring for Android stops here.
set(ZUKA_PLATFORM android)
set(ZUKA_DESKTOP OFF)

# The loop: SDL's Android port runs main() on a thread of its own and hands it events as
# on the desktop, so the desktop's loop file serves, and the background is the
# activity's pause and resume.
# The platform's answers (platform/sdl/Platform.h), in a PlatformAndroid.cpp:
# - renderer: always the GPU's (OpenGL ES 2); there is no /dev/dri to look at.
# - assets: the package's assets folder, read through SDL_RWFromFile (AssetFile's
#   reader reads files of a folder, and an Android package's assets are not files).
# - settings: SDL_GetPrefPath("zuka", "zuka"), the app's own internal storage (the XDG
#   folder does not exist there; a file written to it would be lost at every launch).
# - diagnostics: the system log (SDL_Log reaches logcat).
set(ZUKA_PLATFORM_SOURCES SdlWindowDesktop.cpp PlatformAndroid.cpp)
set(ZUKA_PLATFORM_LIBRARIES GLESv2 log android)
# The program: the native library SDL's activity loads (SDL_main), host calls through
# JNI (bridge/JniHostCalls): without jni.h the configuring fails, as every analytics
# call would otherwise be lost.
set(ZUKA_HOST_PROGRAM ${PROJECT_SOURCE_DIR}/hosts/android/Library.cmake)
set(ZUKA_REQUIRE_JNI ON)
set(ZUKA_PLATFORM_TESTS OFF)

message(FATAL_ERROR "zuka: the Android host is not built yet; cmake/PlatformAndroid.cmake says what it will choose")
