/*
 * Queues labelled jobs and runs them on a pool of threads that share one atomic counter, while
 * failures gather in one string behind a mutex. The helpers below build and run shell commands,
 * turning a nonzero status into an exception that a job can let through to the runner.
 */
#include "JobRunner.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace zuka::assets {

void JobRunner::add(std::string label, std::function<void()> job) {
  jobs_.emplace_back(std::move(label), std::move(job));
}

void JobRunner::runAll(unsigned threads) {
  std::atomic<std::size_t> next{0};
  std::mutex failedLock;
  std::string failed;
  auto worker = [&] {
    // Each increment hands an index to one worker. With three jobs and two threads, 0 to 2 run and
    // 3 and 4 end the loops.
    for (std::size_t i = next++; i < jobs_.size(); i = next++) {
      try {
        jobs_[i].second();
      } catch (const std::exception& e) {
        const std::lock_guard<std::mutex> lock(failedLock);
        failed += "\n  " + jobs_[i].first + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  // Cleared before the throw, so a failed run also leaves the list empty.
  jobs_.clear();
  if (!failed.empty()) throw std::runtime_error("some sounds could not be made:" + failed);
}

void runCommand(const std::string& commandLine) {
  const int status = std::system(commandLine.c_str());
  if (status != 0) throw std::runtime_error("command failed (" + std::to_string(status) + "): " + commandLine);
}

// A quote inside the word closes the string, adds an escaped quote and reopens it: it's becomes
// 'it'\''s'.
std::string shellQuote(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

}  // namespace zuka::assets
