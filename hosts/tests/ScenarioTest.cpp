// Every scenario of hosts/tests/scenarios/ played through the zuka executable: its
// script run headless (twice, to see the same bytes) and its trace held against the
// scenario's expected lines. scenarios/README.md tells how a scenario is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

const fs::path kFolder = ZUKA_SCENARIO_DIR;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// One scenario as its files give it.
struct Scenario {
  std::string name;
  std::vector<std::string> flags;  // from the script's "# flags:" line
  std::vector<Json> expected;
  std::vector<int> expectedLines;  // where each expected line stands in its file
  bool hasSettings = false;
  std::string problem;  // what is wrong with the files, if anything
};

Scenario load(const std::string& name) {
  Scenario s;
  s.name = name;
  const std::string flagsTag = "# flags:";
  for (const std::string& line : linesOf(readFile(kFolder / (name + ".script"))))
    if (line.rfind(flagsTag, 0) == 0) s.flags = words(line.substr(flagsTag.size()));
  const std::vector<std::string> expected = linesOf(readFile(kFolder / (name + ".expected")));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& line = expected[i];
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
    Json j = Json::parse(line, nullptr, false);
    if (!j.is_object()) {
      s.problem = name + ".expected, line " + std::to_string(i + 1) + ": not a JSON object";
      return s;
    }
    s.expected.push_back(std::move(j));
    s.expectedLines.push_back(static_cast<int>(i + 1));
  }
  if (s.expected.empty()) s.problem = name + ".expected lists no trace line";
  s.hasSettings = fs::exists(kFolder / (name + ".settings.xml"));
  return s;
}

// True when `actual` holds what `wanted` says: equal numbers, strings and booleans;
// every field that `wanted` names (fields it leaves out are not compared); arrays of the
// same length, element by element. At the top, "t" is compared only when `withTime`.
bool holds(const Json& actual, const Json& wanted, bool withTime = true) {
  if (wanted.is_object()) {
    if (!actual.is_object()) return false;
    for (const auto& [key, value] : wanted.items()) {
      if (!withTime && key == "t") continue;
      if (!actual.contains(key) || !holds(actual[key], value)) return false;
    }
    return true;
  }
  if (wanted.is_array()) {
    if (!actual.is_array() || actual.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (!holds(actual[i], wanted[i])) return false;
    return true;
  }
  if (wanted.is_number()) return actual.is_number() && actual.get<double>() == wanted.get<double>();
  return actual == wanted;
}

struct Outcome {
  int status = -1;
  std::string trace;
  std::string errors;
};

// Runs zuka headless in `folder` (where the script's snapshots land), without a shell.
Outcome play(const Scenario& s, const fs::path& folder) {
  std::vector<std::string> args = {ZUKA_BINARY, "--headless",
                                   "--script",  (kFolder / (s.name + ".script")).string(),
                                   "--store",   (folder / "settings.xml").string()};
  args.insert(args.end(), s.flags.begin(), s.flags.end());
  if (s.hasSettings) fs::copy_file(kFolder / (s.name + ".settings.xml"), folder / "settings.xml");
  const fs::path tracePath = folder / "trace.jsonl", errorPath = folder / "stderr.txt";
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int out = ::open(tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::chdir(folder.c_str()) != 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  Outcome r;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.trace = readFile(tracePath);
  r.errors = readFile(errorPath);
  return r;
}

// A folder of its own for one run, kept when the scenario fails so that its trace and
// snapshots can be read.
struct RunFolder {
  fs::path path;
  explicit RunFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / ("zuka-scenario-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    if (!path.empty() && !::testing::Test::HasFailure()) fs::remove_all(path, ignored);
  }
};

std::string listing(const std::vector<Json>& lines) {
  std::string out;
  for (const Json& l : lines) out += "  " + l.dump() + "\n";
  return out;
}

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  std::istringstream list(ZUKA_SCENARIOS);
  for (std::string name; std::getline(list, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

class ScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioTest, TraceHoldsTheExpectedLines) {
  const Scenario s = load(GetParam());
  ASSERT_TRUE(s.problem.empty()) << s.problem;
  RunFolder first(s.name), second(s.name);
  ASSERT_FALSE(first.path.empty() || second.path.empty());
  const Outcome run = play(s, first.path);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(play(s, second.path).trace, run.trace) << "the same script, seed and store gave another trace";

  // Every line is one JSON object that starts with the time and the event; the lines
  // compared are those that some expected line describes in everything but the time,
  // and every warning.
  std::vector<Json> compared;
  for (const std::string& line : linesOf(run.trace)) {
    const Json j = Json::parse(line, nullptr, false);
    ASSERT_TRUE(j.is_object() && j.size() >= 2 && j.begin().key() == "t" && std::next(j.begin()).key() == "ev")
        << "not a trace line: " << line;
    bool described = j["ev"] == "warning";
    for (const Json& e : s.expected) described = described || holds(j, e, false);
    if (described) compared.push_back(j);
    if (j["ev"] == "shot") {
      const fs::path shot = first.path / j["file"].get<std::string>();
      EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000 && readFile(shot).rfind("\x89PNG", 0) == 0)
          << "no picture in " << shot;
    }
  }
  const std::string where = "\nthe whole trace: " + (first.path / "trace.jsonl").string();
  for (std::size_t i = 0; i < std::max(compared.size(), s.expected.size()); ++i) {
    if (i >= s.expected.size()) {
      ADD_FAILURE() << "trace lines beyond the expected ones:\n"
                    << listing({compared.begin() + static_cast<long>(i), compared.end()}) << where;
      break;
    }
    const std::string at = s.name + ".expected, line " + std::to_string(s.expectedLines[i]);
    if (i >= compared.size()) {
      ADD_FAILURE() << at << ": not in the trace: " << s.expected[i].dump() << where;
      break;
    }
    if (!holds(compared[i], s.expected[i])) {
      ADD_FAILURE() << at << ": expected " << s.expected[i].dump() << "\n  the trace has " << compared[i].dump()
                    << "\nthe trace lines compared:\n"
                    << listing(compared) << where;
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioTest, ::testing::ValuesIn(scenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& scenario) {
                           std::string name = scenario.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
