// Runs the built mestul-cli as a user would: arguments, standard input from a
// string, and what it printed on both streams with its exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mestul::testing {

struct CliResult {
  std::string out;
  std::string err;
  int status = -1;  // -1: it did not exit normally
};

inline std::string ShellQuoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private folder per test (removed at the end) holding its standard input
// and error streams and anything else the test writes.
class CliRunner {
 public:
  explicit CliRunner(const std::string& purpose) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              ("mestul-" + purpose + "-" + std::to_string(::getpid()) + "-" + (info ? info->name() : "run"));
    std::filesystem::create_directories(folder_);
  }
  ~CliRunner() { std::filesystem::remove_all(folder_); }
  CliRunner(const CliRunner&) = delete;
  CliRunner& operator=(const CliRunner&) = delete;

  CliResult Run(const std::vector<std::string>& arguments, const std::string& input = "") const {
    const auto in = folder_ / "stdin", err = folder_ / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::string command = ShellQuoted(MESTUL_CLI_PATH);
    for (const auto& a : arguments) (command += ' ') += ShellQuoted(a);
    command += " <" + ShellQuoted(in.string()) + " 2>" + ShellQuoted(err.string());
    CliResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[65536];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadWholeFile(err);
    return result;
  }

  std::filesystem::path File(const std::string& name) const { return folder_ / name; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace mestul::testing
