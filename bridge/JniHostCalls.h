#pragma once
// The host-call service of an app whose host is a Java runtime: calls a static method of
// a host class by name through JNI. It handles the calls the game makes, static methods
// that take strings and return nothing, signature "(Ljava/lang/String;...)V" with one
// string per argument; any other signature is skipped.
//
// A call that cannot be made (a missing class or method, another signature, a thread
// that cannot reach the runtime, a string the runtime cannot make) and an exception
// thrown by the host method are all cleared and skipped, so the runtime is never left
// with a pending exception and nothing reaches the caller; each is said once through
// the diagnostics, naming the call and why (a host built without its analytics class
// would otherwise lose every event in silence). Texts cross as UTF-16 made from the
// game's UTF-8 (never as the runtime's "modified UTF-8"). Every local reference made for
// a call is deleted before it returns, so calls from a long-lived native thread do not
// pile up references.

#include <jni.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Services.h"

namespace zuka {

class JniHostCalls : public HostCalls {
 public:
  // Calls through `vm`, on the calling thread's environment; a thread that is not yet
  // attached is attached as a daemon (the runtime's shut-down does not wait for it) and
  // stays so. `diagnostics`, if given, hears of calls that cannot be made and of host
  // exceptions; it must take warnings from any thread that calls.
  explicit JniHostCalls(JavaVM& vm, Diagnostics* diagnostics = nullptr);

  void callStatic(const std::string& className, const std::string& method, const std::string& signature,
                  const std::vector<std::string>& args) override;

 private:
  JNIEnv* environment();
  // Says once per class and method why its calls are dropped.
  void cannotCall(const std::string& className, const std::string& method, const std::string& why);

  JavaVM& vm_;
  Diagnostics* diagnostics_;
  std::mutex mutex_;                   // calls may come from any thread
  std::set<std::string> unreachable_;  // "class.method" already said
};

}  // namespace zuka
