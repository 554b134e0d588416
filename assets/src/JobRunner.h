#pragma once
// Runs independent jobs (speaking and encoding one sound each) on a fixed
// number of threads, and reports every job that failed rather than the
// first only.

#include <functional>
#include <string>
#include <vector>

namespace zuka::assets {

class JobRunner {
 public:
  void add(std::string label, std::function<void()> job);
  // Runs every added job and clears the list; throws std::runtime_error
  // naming each failed job after all have run.
  void runAll(unsigned threads);

 private:
  std::vector<std::pair<std::string, std::function<void()>>> jobs_;
};

// Runs a shell command line; throws std::runtime_error with the command when
// it does not exit with 0.
void runCommand(const std::string& commandLine);
// Single-quotes a word for the shell.
std::string shellQuote(const std::string& word);

}  // namespace zuka::assets
