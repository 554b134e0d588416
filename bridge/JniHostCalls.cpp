/*
 * Carries a call from the game into a static Java method. callStatic checks the signature, gets
 * the calling thread's environment, looks up class and method, builds the strings and only then
 * calls. Each step that fails clears what the runtime left pending and ends in cannotCall, which
 * holds back repeats. The mutex guards only the set of names already reported, so calls into Java
 * run without it.
 */
#include "bridge/JniHostCalls.h"

#include <vector>

#include "bridge/Utf16.h"

namespace zuka {

namespace {
// Two texts must match "(Ljava/lang/String;Ljava/lang/String;)V" and none "()V". The runtime reads
// as many arguments as the signature declares, so the count has to agree.
bool takesOnlyStrings(const std::string& signature, std::size_t count) {
  std::string expected = "(";
  for (std::size_t i = 0; i < count; ++i) expected += "Ljava/lang/String;";
  return signature == expected + ")V";
}

// True when an exception was pending; it no longer is.
bool clearPending(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

// The length is passed explicitly, so no terminator is needed. A null result comes with a pending
// exception, which the caller clears.
jstring makeString(JNIEnv& env, const std::string& utf8) {
  const std::u16string text = utf8ToUtf16(utf8);
  std::vector<jchar> units(text.begin(), text.end());
  return env.NewString(units.data(), static_cast<jsize>(units.size()));
}
}  // namespace

JniHostCalls::JniHostCalls(JavaVM& vm, Diagnostics* diagnostics) : vm_(vm), diagnostics_(diagnostics) {}

JNIEnv* JniHostCalls::environment() {
  void* env = nullptr;
  const jint status = vm_.GetEnv(&env, JNI_VERSION_1_6);
  if (status == JNI_EDETACHED && vm_.AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
  // After a successful attach, status still holds JNI_EDETACHED, so that value must pass here too;
  // other failures, such as an unsupported version, give null.
  if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
  return static_cast<JNIEnv*>(env);
}

void JniHostCalls::cannotCall(const std::string& className, const std::string& method, const std::string& why) {
  if (!diagnostics_) return;
  const std::string name = className + "." + method;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // The key leaves out the reason, so a later failure of the same method for another reason
    // stays silent. The lock ends before the warning is sent.
    if (!unreachable_.insert(name).second) return;
  }
  diagnostics_->warn("the host's " + name + " cannot be called: " + why + "; its calls are dropped");
}

void JniHostCalls::callStatic(const std::string& className, const std::string& method, const std::string& signature,
                              const std::vector<std::string>& args) {
  if (!takesOnlyStrings(signature, args.size())) {
    cannotCall(className, method,
               "the signature " + signature + " with " + std::to_string(args.size()) +
                   " texts is not one this bridge makes (one String a text, returning void)");
    return;
  }
  JNIEnv* envPointer = environment();
  if (!envPointer) {
    cannotCall(className, method, "this thread cannot reach the Java runtime");
    return;
  }
  JNIEnv& env = *envPointer;

  // Class and method names are plain ASCII, where modified UTF-8 and UTF-8 agree.
  jclass cls = env.FindClass(className.c_str());
  if (!cls) {
    // A failed lookup leaves an exception pending, and most JNI calls are not allowed until it is
    // cleared.
    clearPending(env);
    cannotCall(className, method, "no class of that name is found (a name in slash form, as a/b/C)");
    return;
  }
  jmethodID id = env.GetStaticMethodID(cls, method.c_str(), signature.c_str());
  if (!id) {
    clearPending(env);
    env.DeleteLocalRef(cls);
    cannotCall(className, method, "the class has no static method of that name with the signature " + signature);
    return;
  }

  std::vector<jvalue> values(args.size());
  // Holds just the strings actually made, so the clean-up at the end is right even when a later
  // one fails.
  std::vector<jstring> strings;
  strings.reserve(args.size());
  bool complete = true;
  for (std::size_t i = 0; i < args.size() && complete; ++i) {
    jstring s = makeString(env, args[i]);
    complete = s != nullptr;
    if (complete) {
      strings.push_back(s);
      values[i].l = s;
    }
  }
  if (complete) {
    env.CallStaticVoidMethodA(cls, id, values.data());
    // clearPending stands first so that the exception is cleared even without diagnostics.
    if (clearPending(env) && diagnostics_)
      diagnostics_->warn("the host's " + className + "." + method + " threw an exception; the call was dropped");
  } else {
    clearPending(env);
    cannotCall(className, method, "a text could not be made a Java string");
  }
  for (jstring s : strings) env.DeleteLocalRef(s);
  env.DeleteLocalRef(cls);
}

}  // namespace zuka
