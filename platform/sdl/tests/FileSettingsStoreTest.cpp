// The settings file: exact round trips, atomic replacement, and broken files kept aside
// while the game starts from its defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sdl/FileSettingsStore.h"
#include "platform/sdl/tests/TempFolder.h"
#include "platform/testing/Recorders.h"

namespace zuka {
namespace {

using testing::RecordingDiagnostics;

// Declaration order matters here: path is built by calling folder, so folder must come first. The
// stores are locals of the test bodies and hold on to neither member past the end of the test.
struct SdlFileSettingsStoreTest : ::testing::Test {
  TempFolder folder;
  RecordingDiagnostics diagnostics;
  std::string path = folder.file("settings.xml");
};

TEST_F(SdlFileSettingsStoreTest, ValuesReadBackExactlyAfterAFlush) {
  // Values that a careless conversion would change: 0.8f and 0.1f have no exact binary form,
  // 1e-45f rounds to the smallest denormal, and infinity has no digits at all.
  const float floats[] = {0.8f,
                          0.3f,
                          0.1f,
                          1.0f / 3.0f,
                          -0.0f,
                          1e-45f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity()};
  // XML puts each of these at risk in its own way: blanks can be trimmed, markup characters need
  // escaping, and a raw carriage return is read as a newline under XML's line-end rule.
  const std::string strings[] = {"", "   ", "<a & \"b\" 'c'>", "Zażółć gęślą jaźń", "two\nlines", "tab\tand\r"};
  {
    // The inner scope ends this store before the next one opens, so what is read back below can
    // only have come from the file.
    FileSettingsStore store(path, diagnostics);
    store.setBool("on", true);
    store.setBool("off", false);
    for (std::size_t i = 0; i < std::size(floats); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i) store.setString("s" + std::to_string(i), strings[i]);
    store.flush();
  }
  FileSettingsStore again(path, diagnostics);
  EXPECT_TRUE(again.getBool("on"));
  EXPECT_FALSE(again.getBool("off"));
  EXPECT_EQ(again.values().count("off"), 1u) << "a stored false is a value, not an absent key";
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // Bits are compared, not values, because -0.0f == 0.0f holds: a lost sign would turn
    // 0x80000000 into 0x00000000 and still pass a float comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(again.getFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(floats[i]))
        << "float " << floats[i];
  }
  for (std::size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(again.getString("s" + std::to_string(i)), strings[i]);
  // The float nearest to 0.8 is about 0.800000012, yet "0.8" is the shortest text that reads back
  // to the same float, so that is what the file must hold.
  EXPECT_NE(folder.read("settings.xml").find(">0.8<"), std::string::npos) << "floats are written in shortest form";
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlFileSettingsStoreTest, FlushCreatesTheFileAndLeavesNothingElse) {
  // The two flushes take different paths: the first finds no file and creates it, the second
  // replaces one that exists. A temporary file left by either would show up in names().
  FileSettingsStore store(path, diagnostics);
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(folder.names().empty()) << "reading a missing file must not create it";
  store.setFloat("volume", 0.5f);
  store.flush();
  store.setFloat("volume", 0.25f);
  store.flush();
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_EQ(FileSettingsStore(path, diagnostics).getFloat("volume"), 0.25f);
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlFileSettingsStoreTest, AFailedFlushWarnsAndLeavesNoTemporaryFile) {
  // A folder where the file should be, put there after the game opened the store.
  FileSettingsStore store(path, diagnostics);
  std::filesystem::create_directory(path);
  store.setBool("on", true);
  store.flush();
  // ASSERT rather than EXPECT, since the next line indexes the first warning and must not run on
  // an empty list.
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find(path), std::string::npos);
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_TRUE(store.getBool("on")) << "the value stays in memory";
}

TEST_F(SdlFileSettingsStoreTest, AnEmptyPathKeepsValuesInMemoryOnly) {
  FileSettingsStore store("", diagnostics);
  store.setString("name", "Ala");
  store.flush();
  EXPECT_EQ(store.getString("name"), "Ala");
  EXPECT_TRUE(folder.names().empty());
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// A path that is no regular file, or a file that cannot be read, is never written over:
// the store runs from its defaults in memory and says so once.
TEST_F(SdlFileSettingsStoreTest, AStoreThatIsNoRegularFileOrCannotBeReadIsNeverWrittenOver) {
  ::mkfifo(folder.file("fifo.xml").c_str(), 0600);
  // A store that wrote through this link would lose the values in the device, and one that renamed
  // over it would replace the link. The checks after the loop look at both the link and the
  // device.
  std::filesystem::create_symlink("/dev/null", folder.file("null.xml"));
  // Opening a FIFO for reading normally blocks until a writer appears, so a store that opened it
  // without looking at its type first would hang here instead of failing.
  for (const char* name : {"fifo.xml", "null.xml"}) {
    SCOPED_TRACE(name);
    diagnostics.clear();
    FileSettingsStore store(folder.file(name), diagnostics);
    EXPECT_FALSE(store.saves());
    store.setBool("on", true);
    store.flush();
    EXPECT_TRUE(store.getBool("on"));
    // One warning covers the opening, the setter and the flush together. The recorder is cleared
    // at the top of each pass, so the count belongs to this name alone.
    ASSERT_EQ(diagnostics.warnings().size(), 1u);
    EXPECT_NE(diagnostics.warnings()[0].find("saves nothing over it"), std::string::npos) << diagnostics.warnings()[0];
  }
  // status() follows links while is_symlink() looks at the link itself, so these lines check the
  // FIFO, the link and the link's target separately. The device matters most under root, who could
  // really replace it.
  EXPECT_EQ(std::filesystem::status(folder.file("fifo.xml")).type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("null.xml")));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  // Unreadable, as a file left by another user is: the permissions of that user are
  // tried in a child process, since root reads everything.
  folder.write("settings.xml", "<settings><value key=\"on\" type=\"bool\">true</value></settings>");
  ::chmod(folder.path().c_str(), 0755);
  ::chmod(path.c_str(), 0600);
  // The child gives up its rights for good without touching the parent's. It leaves through _exit,
  // which skips destructors and exit handlers, so it neither unwinds the fixture it inherited nor
  // reports test results a second time.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group must be changed first: once setuid has given up root, setgid would be refused.
    // Exit code 3 tells a failed change of user apart from the 1 of a store that misbehaved.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    // A recorder of its own, because the inherited one already holds the warning from the last
    // pass of the loop above and would spoil the count of one.
    RecordingDiagnostics quiet;
    FileSettingsStore store(path, quiet);
    store.setFloat("isMusicOn", 0.1f);
    store.flush();
    ::_exit(!store.saves() && quiet.warnings().size() == 1 && !store.getBool("on") ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unreadable file is refused once and not written";
  // The parent can read the file, and "on" is still true in it. The child only set isMusicOn, so a
  // file written by the child from its empty defaults would lack "on".
  EXPECT_TRUE(FileSettingsStore(path, diagnostics).getBool("on")) << "and keeps its values";
  EXPECT_EQ(folder.names(), (std::set<std::string>{"fifo.xml", "null.xml", "settings.xml"}));
}

// A link is written through to its file, which keeps its permissions.
TEST_F(SdlFileSettingsStoreTest, ALinkIsWrittenThroughAndTheFileKeepsItsMode) {
  folder.write("real.xml", "<settings><value key=\"speech\" type=\"bool\">true</value></settings>");
  ::chmod(folder.file("real.xml").c_str(), 0664);
  // The target is relative, so it is resolved against the folder that holds the link and not
  // against the working directory.
  std::filesystem::create_symlink("real.xml", path);
  FileSettingsStore store(path, diagnostics);
  EXPECT_TRUE(store.getBool("speech"));
  store.setString("language", "polish");
  store.flush();
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_EQ(FileSettingsStore(folder.file("real.xml"), diagnostics).getString("language"), "polish");
  // st_mode also carries the file type, 0100664 for this regular file, and the mask 07777 leaves
  // 0664. A fresh file under the common umask 022 would get 0644, so a replacement that did not
  // copy the mode would be noticed.
  struct stat st {};
  ASSERT_EQ(::stat(folder.file("real.xml").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_TRUE(diagnostics.warnings().empty());
  EXPECT_EQ(folder.names(), (std::set<std::string>{"real.xml", "settings.xml"}));
}

// Two games on one file: each writes only what it changed over what the other stored.
TEST_F(SdlFileSettingsStoreTest, TwoGamesOnOneFileKeepEachOthersChanges) {
  {
    FileSettingsStore first(path, diagnostics);
    first.setFloat("isMusicOn", 0.8f);
    first.setString("language", "english");
    first.flush();
  }
  // Both stores open on 0.8 and "english". After a's flush the file holds 0.3, while b still has
  // 0.8 in memory; b must write only its language, or the old 0.8 would come back. In the same way
  // a's second flush must add "speech" without restoring "english".
  FileSettingsStore a(path, diagnostics), b(path, diagnostics);
  a.setFloat("isMusicOn", 0.3f);
  a.flush();
  b.setString("language", "polish");
  b.flush();
  a.setBool("speech", false);
  a.flush();
  const FileSettingsStore after(path, diagnostics);
  EXPECT_EQ(after.getFloat("isMusicOn"), 0.3f);
  EXPECT_EQ(after.getString("language"), "polish");
  EXPECT_FALSE(after.getBool("speech"));
  EXPECT_EQ(after.values().size(), 3u);
  EXPECT_EQ(a.getString("language"), "polish") << "a write brings in what the other game stored";
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// Only temporary files a killed writer of this game left beside the file go when a store
// opens it: a person's file of a like name, a link, a folder and one newer than the store
// stay.
TEST_F(SdlFileSettingsStoreTest, OnlyTheGamesOwnStaleTemporaryFilesAreRemovedAtOpening) {
  folder.write("victim.xml", "a file of the user's");
  // Of these names only .settings.xml.zuka-write-a1B2c3 is expected to go. The others differ from
  // it in the prefix, in the settings file they belong to, in the length of the ending, or by a
  // dot within it.
  for (const char* name : {".settings.xml.zuka-write-a1B2c3", ".settings.xml.zuka-write-newer",
                           "settings.xml.tmp-a1B2c3", "settings.xml.tmp-backup", ".settings.xml.zuka-write-keep",
                           ".other.xml.zuka-write-a1B2c3", ".settings.xml.zuka-write-a1B2.3"})
    folder.write(name, "<settings");
  // The endings of this link and of the folder below have the same shape as the one that is
  // removed, so it is their kind and not their name that must keep them. The victim's content is
  // checked later in case the link was followed.
  std::filesystem::create_symlink("victim.xml", folder.file(".settings.xml.zuka-write-L1nk00"));
  std::filesystem::create_directory(folder.file(".settings.xml.zuka-write-D1r000"));
  const std::string newer = folder.file(".settings.xml.zuka-write-newer");
  std::filesystem::last_write_time(newer, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));

  FileSettingsStore store(path, diagnostics);
  // Everything created above except the one stale file. settings.xml is absent as well, since
  // opening a store does not create it.
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{"victim.xml", ".settings.xml.zuka-write-newer", "settings.xml.tmp-a1B2c3",
                                   "settings.xml.tmp-backup", ".settings.xml.zuka-write-keep",
                                   ".other.xml.zuka-write-a1B2c3", ".settings.xml.zuka-write-a1B2.3",
                                   ".settings.xml.zuka-write-L1nk00", ".settings.xml.zuka-write-D1r000"}));
  EXPECT_EQ(folder.read("victim.xml"), "a file of the user's");
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// A flush that would write the bytes the file holds writes nothing: the file is not
// replaced (its inode and time stay), while one change replaces it.
TEST_F(SdlFileSettingsStoreTest, AFlushThatChangesNothingLeavesTheFileUntouched) {
  // Replacing a file by renaming another over it puts a new inode at the path, so an equal number
  // means the same file is still there. A failed stat gives 0.
  const auto inode = [&] {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  FileSettingsStore store(path, diagnostics);
  store.setFloat("isMusicOn", 0.8f);
  store.setString("language", "english");
  store.flush();
  ASSERT_EQ(store.replacements(), 1u);
  const auto first = inode();
  // Setting the time back an hour makes any later write visible, even on a file system whose
  // timestamps are too coarse to tell two quick writes apart.
  const auto time = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, time);

  store.setFloat("isMusicOn", 0.8f);  // as the menu does at every visit
  store.flush();
  store.flush();
  // A second store that changed nothing: its flush must not replace the file either, and its own
  // counter stays at 0.
  FileSettingsStore other(path, diagnostics);
  other.flush();
  EXPECT_EQ(store.replacements(), 1u);
  EXPECT_EQ(other.replacements(), 0u);
  EXPECT_EQ(inode(), first);
  EXPECT_EQ(std::filesystem::last_write_time(path), time);

  store.setFloat("isMusicOn", 0.3f);
  store.flush();
  EXPECT_EQ(store.replacements(), 2u);
  EXPECT_EQ(FileSettingsStore(path, diagnostics).getFloat("isMusicOn"), 0.3f);

  // Same values in other bytes (written by hand) are written out in the game's own form.
  folder.write("settings.xml",
               "<settings><value key=\"isMusicOn\" type=\"float\">0.30</value>"
               "<value key=\"language\" type=\"string\">english</value></settings>");
  // "0.30" and "0.3" parse to the same float, so no value differs from memory, yet the file is
  // replaced. What decides is the comparison of bytes, not of values.
  store.flush();
  EXPECT_EQ(store.replacements(), 3u);
  EXPECT_NE(folder.read("settings.xml").find(">0.3<"), std::string::npos);
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// Another program holds the folder's lock (flock, in a child process) for as long as the
// test likes: a save waits a bounded time, keeps the values in memory with one warning,
// and the next save after the lock is let go writes them, as does the store's end.
TEST_F(SdlFileSettingsStoreTest, ALockHeldByAnotherProgramDelaysSavesWithOneWarning) {
  // Two pipes keep the processes in step: the child reports on held once it has the lock, then
  // blocks on go until letGo() writes a byte. The constructor therefore returns only when the lock
  // is really taken.
  struct LockHolder {
    int go[2], held[2];
    pid_t child;
    explicit LockHolder(const std::string& folder) {
      if (::pipe(go) != 0 || ::pipe(held) != 0) std::abort();
      child = ::fork();
      if (child == 0) {
        // Opened after the fork, so the lock's open file description belongs to the child alone.
        // The lock then ends when the child exits, with no copy of the descriptor in the parent to
        // keep it alive.
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        char byte = ::flock(fd, LOCK_EX) == 0 ? 'x' : '!';
        if (::write(held[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) ::_exit(1);
        ::_exit(0);
      }
      char byte = 0;
      // gtest's fatal assertions return from the enclosing function and cannot be used in a
      // constructor, so a broken setup aborts.
      if (::read(held[0], &byte, 1) != 1 || byte != 'x') std::abort();
    }
    ~LockHolder() { letGo(); }
    // Waits for the child to exit, so the lock is gone by the time this returns. child becomes 0
    // afterwards, which makes a second call, such as the destructor's after an explicit letGo(),
    // do nothing.
    void letGo() {
      if (child <= 0) return;
      if (::write(go[1], "x", 1) != 1) std::abort();
      ::waitpid(child, nullptr, 0);
      child = 0;
      for (int fd : {go[0], go[1], held[0], held[1]}) ::close(fd);
    }
  };
  // The two passes cover the two ways a missed save is retried: without the thread it is left to
  // the store's end, with the thread the next flush writes it and a second hold follows.
  for (const bool threaded : {false, true}) {
    SCOPED_TRACE(threaded ? "on the writer thread" : "on the caller's thread");
    diagnostics.clear();
    folder.write("settings.xml", "<settings><value key=\"language\" type=\"string\">english</value></settings>");
    // The name and content of a stale file that opening would normally remove. It has to survive
    // the opening under the lock and be gone by the end of the pass.
    folder.write(".settings.xml.zuka-write-a1B2c3", "<settings");
    auto lock = std::make_unique<LockHolder>(folder.path());
    auto store = std::make_unique<FileSettingsStore>(path, diagnostics);
    EXPECT_TRUE(std::filesystem::exists(folder.file(".settings.xml.zuka-write-a1B2c3")))
        << "the lock is not waited for at opening, so nothing is cleaned up";
    if (threaded) {
      ASSERT_TRUE(store->writeOnThread());
    }
    store->setLockWait(std::chrono::milliseconds(30));
    store->setString("language", "polish");
    store->flush();
    store->setFloat("isMusicOn", 0.3f);
    store->flush();
    // On the writer thread the saves may still be waiting for the lock here, so the warnings may
    // be read only after this. Two flushes fail or merge, and there is one warning either way.
    store->waitForWrites();
    ASSERT_EQ(diagnostics.warnings().size(), 1u);
    EXPECT_NE(diagnostics.warnings()[0].find("tries again at the next save"), std::string::npos)
        << diagnostics.warnings()[0];
    EXPECT_EQ(store->getString("language"), "polish") << "the values stay in memory";
    EXPECT_TRUE(store->saves());
    // Reading does not need the lock: this store opens while it is held, sees the old value and
    // adds no warning.
    EXPECT_EQ(FileSettingsStore(path, diagnostics).getString("language"), "english");

    lock->letGo();
    if (threaded) {
      // No setter is called before this flush. The values of the missed saves still count as
      // changes, so there is something to write.
      store->flush();
      store->waitForWrites();
      EXPECT_EQ(FileSettingsStore(path, diagnostics).getString("language"), "polish") << "the next save writes";
      lock = std::make_unique<LockHolder>(folder.path());
      store->setBool("speech", false);
      store->flush();
      store->waitForWrites();
      EXPECT_EQ(diagnostics.warnings().size(), 2u) << "a new hold after a save that got through warns again";
      // Released before the store ends, so that its last write can save "speech" and no third
      // warning is added.
      lock->letGo();
    }
    store.reset();
    const FileSettingsStore after(path, diagnostics);
    EXPECT_EQ(after.getString("language"), "polish") << "the store's end tries the missed save again";
    EXPECT_EQ(after.getFloat("isMusicOn"), 0.3f);
    EXPECT_EQ(after.has("speech"), threaded);
    EXPECT_EQ(diagnostics.warnings().size(), threaded ? 2u : 1u);
    EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  }

  // Still held when the store ends: what was not saved is said.
  diagnostics.clear();
  // The file holds "polish" from the last pass. The flush gives the first warning and the store's
  // end the second, and "english" must never reach the file.
  LockHolder lock(folder.path());
  {
    FileSettingsStore store(path, diagnostics);
    store.setLockWait(std::chrono::milliseconds(30));
    store.setString("language", "english");
    store.flush();
  }
  ASSERT_EQ(diagnostics.warnings().size(), 2u);
  EXPECT_NE(diagnostics.warnings()[1].find("were not saved"), std::string::npos) << diagnostics.warnings()[1];
  lock.letGo();
  EXPECT_EQ(FileSettingsStore(path, diagnostics).getString("language"), "polish");
}

struct BrokenCase {
  // Also used as the last part of the test's name, where gtest allows only letters, digits and
  // underscores.
  const char* what;
  const char* content;
  // gtest finds this by argument-dependent lookup and prints the short name in place of the raw
  // bytes of the struct.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }
};

class SdlBrokenSettingsFile : public SdlFileSettingsStoreTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SdlBrokenSettingsFile, IsMovedAsideWithAWarningAndTheStoreStartsEmpty) {
  const std::string content = GetParam().content;
  folder.write("settings.xml", content);
  // Takes the first number, so the broken file must go to .broken-2 and leave this one as it is.
  folder.write("settings.xml.broken-1", "an earlier one");
  FileSettingsStore store(path, diagnostics);
  EXPECT_TRUE(store.values().empty());
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find(path + ".broken-2"), std::string::npos) << diagnostics.warnings()[0];
  EXPECT_EQ(folder.read("settings.xml.broken-2"), content);
  EXPECT_EQ(folder.read("settings.xml.broken-1"), "an earlier one");
  EXPECT_FALSE(std::filesystem::exists(path));

  // Unlike a file that cannot be read, a broken one does not stop saving: it was moved and not
  // copied, so the path is free and the next flush creates a new file.
  store.setBool("on", true);
  store.flush();
  EXPECT_TRUE(FileSettingsStore(path, diagnostics).getBool("on"));
}

// The cases fail at different depths: "empty" and "cut" are not well-formed XML, "wrongRoot" is
// well-formed with the wrong root, and the rest have a bad entry. "0.8x" catches a number parser
// that stops at the first bad character and accepts 0.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdlBrokenSettingsFile,
    ::testing::Values(BrokenCase{"empty", ""}, BrokenCase{"cut", "<settings><value key=\"a\" type=\"bool\">tr"},
                      BrokenCase{"wrongRoot", "<prefs/>"},
                      BrokenCase{"unknownType", "<settings><value key=\"a\" type=\"int\">3</value></settings>"},
                      BrokenCase{"badFloat", "<settings><value key=\"a\" type=\"float\">0.8x</value></settings>"},
                      BrokenCase{"badBool", "<settings><value key=\"a\" type=\"bool\">yes</value></settings>"},
                      BrokenCase{"noKey", "<settings><value type=\"bool\">true</value></settings>"}),
    [](const auto& param) { return std::string(param.param.what); });

// Holds every write of a store on its writer thread until the test opens the gate. A
// write that comes on the test's own thread (flush() writing before it returns) passes
// and is marked, so that such a fault fails the test rather than hanging it.
class WriteGate {
 public:
  // The returned function refers to this gate, so the gate must outlive every store that was given
  // it. Writes are counted before the threads are told apart, so writes() includes those that were
  // let through.
  std::function<void()> hook() {
    return [this] {
      std::unique_lock<std::mutex> lock(mutex_);
      ++writes_;
      if (std::this_thread::get_id() == test_) {
        // No notify is needed: the only thread that waits for this flag is the one setting it, and
        // it will find it true when it next calls waitUntilHeld().
        onTestThread_ = true;
        return;
      }
      ++held_;
      changed_.notify_all();
      // open_ is never set back, so after open() later writes pass straight through. The wait
      // releases the mutex, which lets the test read the counters while a write is held.
      changed_.wait(lock, [this] { return open_; });
    };
  }
  // held_ only grows, so this waits for the first held write; once one has arrived, later calls
  // return at once.
  void waitUntilHeld() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return held_ > 0 || onTestThread_; });
  }
  void open() {
    const std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  int writes() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return writes_;
  }
  bool onTestThread() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return onTestThread_;
  }

 private:
  // The thread that constructs the fixture, which is also the one that runs the test body.
  const std::thread::id test_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false, onTestThread_ = false;
  int writes_ = 0, held_ = 0;
};

struct SdlSettingsWriterTest : SdlFileSettingsStoreTest {
  WriteGate gate;  // outlives the stores, whose writers may wait in it
  // To be called before the first flush, or a write could slip past the gate before the hook is in
  // place.
  void writeOnGatedThread(FileSettingsStore& store) {
    ASSERT_TRUE(store.writeOnThread());
    store.setBeforeWrite(gate.hook());
  }
};

TEST_F(SdlSettingsWriterTest, AFlushReturnsBeforeItsWriteAndFlushesMeanwhileLeaveOneMoreWrite) {
  FileSettingsStore store(path, diagnostics);
  writeOnGatedThread(store);
  store.setFloat("isMusicOn", 0.1f);
  store.flush();
  gate.waitUntilHeld();
  ASSERT_FALSE(gate.onTestThread()) << "flush() wrote before it returned";
  // The write with 0.1 is held while three snapshots follow. Each takes the place of the one still
  // pending, so 0.2 and 0.3 are never written and the total is 2 writes, not 4. The language turns
  // "polish" only with 0.4, which shows that both values come from the same snapshot.
  for (const float level : {0.2f, 0.3f, 0.4f}) {
    store.setFloat("isMusicOn", level);
    store.setString("language", level == 0.4f ? "polish" : "english");
    store.flush();
  }
  EXPECT_TRUE(folder.names().empty()) << "nothing is written while the first write is held";
  EXPECT_EQ(store.getFloat("isMusicOn"), 0.4f) << "the values in memory are the newest meanwhile";
  gate.open();
  store.waitForWrites();
  EXPECT_EQ(gate.writes(), 2) << "the held write, then one for the newest snapshot";
  const FileSettingsStore after(path, diagnostics);
  EXPECT_EQ(after.getFloat("isMusicOn"), 0.4f);
  EXPECT_EQ(after.getString("language"), "polish");
  EXPECT_EQ(folder.names(), std::set<std::string>{"settings.xml"});
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlSettingsWriterTest, TheStoresEndWaitsForTheWriteHeldAndTheOnePending) {
  auto store = std::make_unique<FileSettingsStore>(path, diagnostics);
  writeOnGatedThread(*store);
  store->setString("language", "polish");
  store->flush();
  gate.waitUntilHeld();
  store->setBool("speech", true);
  store->flush();
  // Opened from elsewhere, as the store's end is already waiting (or about to).
  std::thread opener([this] { gate.open(); });
  // Ending the store blocks until its writes are done, and those wait at the gate. This thread
  // could not open it meanwhile, hence the helper thread.
  store.reset();
  opener.join();
  const FileSettingsStore after(path, diagnostics);
  EXPECT_EQ(after.getString("language"), "polish");
  EXPECT_TRUE(after.getBool("speech"));
  EXPECT_TRUE(diagnostics.warnings().empty());
}

// Another game writes while this one's write waits; this game changes values after its
// snapshot, one of them back to what the file held.
TEST_F(SdlSettingsWriterTest, TwoGamesKeepEachOthersChangesWithWritesInFlight) {
  folder.write("settings.xml",
               "<settings><value key=\"isMusicOn\" type=\"float\">0.8</value>"
               "<value key=\"language\" type=\"string\">english</value></settings>");
  // Only a gets the writer thread; b writes within its own flush(). That flush succeeds while a's
  // write is held, so the gate stops a before it takes the folder's lock.
  FileSettingsStore a(path, diagnostics), b(path, diagnostics);
  writeOnGatedThread(a);
  a.setFloat("isMusicOn", 0.3f);
  a.flush();
  gate.waitUntilHeld();
  b.setString("language", "polish");
  b.flush();
  // a's snapshot has 0.3 and memory now returns to 0.8, the value at opening. The held write must
  // put 0.3 in the file and leave 0.8 in memory. The next flush must compare with the 0.3 just
  // written; compared with the value at opening, 0.8 would look unchanged and be lost.
  a.setFloat("isMusicOn", 0.8f);
  a.setBool("speech", false);
  gate.open();
  a.waitForWrites();
  EXPECT_EQ(a.getString("language"), "polish") << "the write brings in what the other game stored";
  EXPECT_EQ(a.getFloat("isMusicOn"), 0.8f) << "but undoes no change made after its snapshot";
  // Checked with has(), since a stored false and an absent key both read as false.
  EXPECT_TRUE(a.has("speech"));
  EXPECT_EQ(FileSettingsStore(path, diagnostics).getFloat("isMusicOn"), 0.3f);

  a.flush();
  a.waitForWrites();
  const FileSettingsStore after(path, diagnostics);
  EXPECT_EQ(after.getFloat("isMusicOn"), 0.8f) << "changed back after the snapshot is still a change";
  EXPECT_EQ(after.getString("language"), "polish");
  EXPECT_FALSE(after.getBool("speech"));
  EXPECT_EQ(after.values().size(), 3u);
  EXPECT_TRUE(diagnostics.warnings().empty());
}

TEST_F(SdlSettingsWriterTest, AWriteThatFailsOnTheThreadWarnsOnTheFrameLoop) {
  FileSettingsStore store(path, diagnostics);
  writeOnGatedThread(store);
  // Made after the store opened on a free path, so the failure comes in the write on the thread
  // and not at the opening.
  std::filesystem::create_directory(path);
  store.setBool("on", true);
  store.flush();
  gate.waitUntilHeld();
  gate.open();
  store.waitForWrites();
  ASSERT_EQ(diagnostics.warnings().size(), 1u);
  EXPECT_NE(diagnostics.warnings()[0].find("not saved to " + path), std::string::npos) << diagnostics.warnings()[0];
  // This failure ends saving for the store, whereas a lock held by another program leaves saves()
  // true and the save is tried again.
  EXPECT_FALSE(store.saves());
  EXPECT_TRUE(store.getBool("on")) << "the value stays in memory";
}

}  // namespace
}  // namespace zuka

namespace zuka {
namespace {

// A writer killed at an arbitrary moment of a flush leaves the old values or the new
// ones, never a file that cannot be read.
TEST_F(SdlFileSettingsStoreTest, AWriterKilledMidFlushLeavesOldOrNewValues) {
  // The kill lands at a different point of a flush each time, so many rounds are needed to hit the
  // short moments. Every round starts from the file the previous one left.
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      RecordingDiagnostics quiet;
      FileSettingsStore store(path, quiet);
      // The loop has no end: SIGKILL stops the child, so no destructor runs and nothing gets a
      // last chance to tidy up or finish a write.
      for (int i = 1;; ++i) {
        // Both keys always change together; a torn file would show them apart.
        store.setFloat("isMusicOn", static_cast<float>(i));
        store.setString("language", std::to_string(i));
        store.flush();
        // No writer thread is in use, so flush() has finished its write before the byte is sent.
        // The file is thus sure to hold at least 3.
        if (i == 3 && ::write(ready[1], "x", 1) != 1) ::_exit(1);
      }
    }
    ::close(ready[1]);
    char byte;
    // The parent has closed its own write end, so if the child dies early this read returns 0 and
    // the test fails rather than waiting forever.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // three flushes done; the fourth is under way
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);

    RecordingDiagnostics after;
    FileSettingsStore store(path, after);
    // gtest evaluates the streamed message only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(after.warnings().empty()) << "round " << round << ": " << after.warnings().front();
    const float music = store.getFloat("isMusicOn");
    EXPECT_GE(music, 3.0f);
    // If the kill came during flush 58, the file may hold 57 in both keys or 58 in both; 57 with
    // "58" would mean a torn write. Floats hold whole numbers exactly up to 2^24, so the cast back
    // loses nothing.
    EXPECT_EQ(store.getString("language"), std::to_string(static_cast<int>(music))) << "round " << round;
  }
}

}  // namespace
}  // namespace zuka
