// The JNI host-call service against a real Java runtime and a probe class that keeps
// what it was sent. One runtime per process, so one fixture holds it for every test.
#include <gtest/gtest.h>
#include <jni.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bridge/HelperClass.h"
#include "bridge/JniHostCalls.h"
#include "globals/SceneContext.h"
#include "platform/testing/Harness.h"

namespace zuka {
namespace {

constexpr const char* kProbe = "org/zuka/memory/test/AnalyticsProbe";
constexpr const char* kSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

class JvmTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string classPath = std::string("-Djava.class.path=") + ZUKA_PROBE_CLASSPATH;
    // -Xcheck:jni makes the runtime refuse JNI misuse, such as a call made while an
    // exception is pending; -Xrs keeps it off the test runner's signals.
    std::string check = "-Xcheck:jni", quiet = "-Xrs";
    JavaVMOption options[3];
    options[0].optionString = classPath.data();
    options[1].optionString = check.data();
    options[2].optionString = quiet.data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 3;
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm_, &env, &args), JNI_OK) << "the Java runtime did not start";
    env_ = static_cast<JNIEnv*>(env);
  }
  // The runtime is left to the process's end: a runtime cannot be made again, and its
  // shut-down would only wait for its own threads.

  void SetUp() override {
    ASSERT_NE(vm_, nullptr);
    host_.emplace(*vm_, &diagnostics_);
    probe_ = env_->FindClass(kProbe);
    ASSERT_NE(probe_, nullptr) << "the probe class is missing from " << ZUKA_PROBE_CLASSPATH;
  }
  void TearDown() override {
    EXPECT_FALSE(env_->ExceptionCheck()) << "a test left an exception pending";
    env_->DeleteLocalRef(probe_);
  }

  int calls() { return env_->GetStaticIntField(probe_, env_->GetStaticFieldID(probe_, "calls", "I")); }
  // Argument `i` of the probe's last call, as Java encodes it in UTF-8.
  std::string received(int i) {
    const jmethodID id = env_->GetStaticMethodID(probe_, "utf8", "(I)[B");
    auto bytes = static_cast<jbyteArray>(env_->CallStaticObjectMethod(probe_, id, static_cast<jint>(i)));
    if (env_->ExceptionCheck() || !bytes) {
      env_->ExceptionClear();
      return "<no call>";
    }
    std::string out(static_cast<std::size_t>(env_->GetArrayLength(bytes)), '\0');
    env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    env_->DeleteLocalRef(bytes);
    return out;
  }
  int codePoints(int i) {
    const jint n =
        env_->CallStaticIntMethod(probe_, env_->GetStaticMethodID(probe_, "codePoints", "(I)I"), static_cast<jint>(i));
    return clearedOr(n, -1);
  }
  bool isPolishAndSmiley(int i) {
    const jboolean same = env_->CallStaticBooleanMethod(
        probe_, env_->GetStaticMethodID(probe_, "isPolishAndSmiley", "(I)Z"), static_cast<jint>(i));
    return clearedOr(same == JNI_TRUE, false);
  }
  // `value`, or `failed` when the probe threw (there was no call to look at).
  template <class T>
  T clearedOr(T value, T failed) {
    if (!env_->ExceptionCheck()) return value;
    env_->ExceptionClear();
    return failed;
  }

  static JavaVM* vm_;
  static JNIEnv* env_;
  jclass probe_ = nullptr;
  testing::RecordingDiagnostics diagnostics_;
  std::optional<JniHostCalls> host_;  // made once the runtime is known to run
};

JavaVM* JvmTest::vm_ = nullptr;
JNIEnv* JvmTest::env_ = nullptr;

TEST_F(JvmTest, TextsReachJavaAsTheGameWroteThem) {
  const std::string texts[] = {
      "StartPlaying",
      "",
      "start playing game with card numbers : 18 and theme : flagi",
      "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9F\x98\x80",  // żółć and U+1F600
      std::string("nul\0inside", 10),
      "Wielka Brytania, Korea Po\xC5\x82udniowa, \xC5\x9Bruba",
  };
  for (const std::string& text : texts) {
    const int before = calls();
    host_->callStatic(kProbe, "addAnalyticsData1", kSignature, {"OtherGames", "SettingScene", text});
    ASSERT_EQ(calls(), before + 1) << text;
    EXPECT_EQ(received(0), "OtherGames");
    EXPECT_EQ(received(1), "SettingScene");
    EXPECT_EQ(received(2), text);
  }
  host_->callStatic(kProbe, "addAnalyticsData1", kSignature,
                    {"e", "\xF0\x9F\x98\x80", "\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xF0\x9F\x98\x80"});
  EXPECT_EQ(codePoints(1), 1);  // one character, not two halves of one
  EXPECT_EQ(codePoints(2), 6);
  EXPECT_TRUE(isPolishAndSmiley(2));
  EXPECT_TRUE(diagnostics_.warnings().empty());
}

TEST_F(JvmTest, HelperClassSendsThroughTheRuntime) {
  testing::Harness h;
  ProcessValues values;
  AppConfig config;
  config.analyticsClass = kProbe;
  HelperClass& helper = HelperClass::getInstance();
  helper.bind(*host_, h.clock, h.audio, values, config);
  const int before = calls();
  helper.addAnalyticsData1("SuccessLevel", "GameScene",
                           "successfully pass game with card numbers : 2 and theme : food");
  helper.unbind();
  EXPECT_EQ(calls(), before + 1);
  EXPECT_EQ(received(0), "SuccessLevel");
  EXPECT_EQ(received(2), "successfully pass game with card numbers : 2 and theme : food");
}

// Each call that cannot be made is skipped, leaves nothing pending and is said once,
// with the call's name and why.
TEST_F(JvmTest, WhatCannotBeCalledIsSkippedWithNothingPendingAndSaidOnce) {
  struct Case {
    const char *className, *method, *signature;
    std::vector<std::string> args;
    const char* why;
  };
  const Case cases[] = {
      {"org/zuka/memory/test/NoSuchClass", "addAnalyticsData1", kSignature, {"a", "b", "c"}, "no class"},
      {"org.zuka.memory.test.AnalyticsProbe", "addAnalyticsData1", kSignature, {"a", "b", "c"}, "slash form"},
      {kProbe, "noSuchMethod", kSignature, {"a", "b", "c"}, "no static method"},
      {kProbe, "utf8", "(Ljava/lang/String;Ljava/lang/String;)V", {"a", "b"}, "no static method"},
      {kProbe, "codePoints", "(I)I", {"1"}, "not one this bridge makes"},
      {kProbe, "isPolishAndSmiley", kSignature, {"too", "few"}, "with 2 texts"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.className) + "." + c.method;
    SCOPED_TRACE(name);
    diagnostics_.clear();
    const int before = calls();
    for (int i = 0; i < 2; ++i) host_->callStatic(c.className, c.method, c.signature, c.args);
    EXPECT_FALSE(env_->ExceptionCheck());
    env_->ExceptionClear();
    EXPECT_EQ(calls(), before);
    ASSERT_EQ(diagnostics_.warnings().size(), 1u);
    EXPECT_NE(diagnostics_.warnings()[0].find(name + " cannot be called"), std::string::npos)
        << diagnostics_.warnings()[0];
    EXPECT_NE(diagnostics_.warnings()[0].find(c.why), std::string::npos) << diagnostics_.warnings()[0];
  }
  // The runtime is still fit for the next call.
  const int before = calls();
  host_->callStatic(kProbe, "addAnalyticsData1", kSignature, {"a", "b", "c"});
  EXPECT_EQ(calls(), before + 1);
}

TEST_F(JvmTest, AHostExceptionIsClearedAndReported) {
  const int before = calls();
  host_->callStatic(kProbe, "addAnalyticsData1", kSignature, {"throw", "GameScene", "x"});
  EXPECT_FALSE(env_->ExceptionCheck());
  EXPECT_EQ(calls(), before + 1);
  ASSERT_EQ(diagnostics_.warnings().size(), 1u);
  EXPECT_NE(diagnostics_.warnings()[0].find("addAnalyticsData1"), std::string::npos);
  host_->callStatic(kProbe, "addAnalyticsData1", kSignature, {"after", "GameScene", "x"});
  EXPECT_EQ(received(0), "after");
}

TEST_F(JvmTest, AThreadTheRuntimeHasNotSeenIsAttached) {
  const int before = calls();
  std::thread other([this] {
    host_->callStatic(kProbe, "addAnalyticsData1", kSignature, {"from", "another", "thread"});
  });
  other.join();
  EXPECT_EQ(calls(), before + 1);
  EXPECT_EQ(received(1), "another");
}

}  // namespace
}  // namespace zuka
