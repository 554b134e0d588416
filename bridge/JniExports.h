#pragma once
// The host's three callbacks under the names the Java runtime looks them up by: native
// methods of the activity class given at configure time (ZUKA_ACTIVITY_CLASS). They live
// in HelperClass.cpp, so that linking the bridge's singleton also keeps them in a
// shared library. The environment and object arguments are unused; JNIEnv* and jobject
// are plain pointers, so the names need no JNI header.

#ifndef ZUKA_JNI_CLASS
#error "ZUKA_JNI_CLASS is set by bridge/CMakeLists.txt: link zuka_bridge"
#endif

#define ZUKA_JNI_JOIN2(prefix, name) prefix##_##name
#define ZUKA_JNI_JOIN(prefix, name) ZUKA_JNI_JOIN2(prefix, name)
// The exported symbol of native method `name` of the activity class.
#define ZUKA_JNI_EXPORT(name) ZUKA_JNI_JOIN(ZUKA_JNI_CLASS, name)

namespace zuka {
// The activity class in slash form, as configured.
inline constexpr const char* kActivityClass = ZUKA_ACTIVITY_CLASS_NAME;
}  // namespace zuka

extern "C" {
__attribute__((visibility("default"))) void ZUKA_JNI_EXPORT(volumeOn)(void* env, void* self);
__attribute__((visibility("default"))) void ZUKA_JNI_EXPORT(volumeOff)(void* env, void* self);
__attribute__((visibility("default"))) void ZUKA_JNI_EXPORT(saveShareCallback)(void* env, void* self);
}
