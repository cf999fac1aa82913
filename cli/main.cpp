// mestul-cli: the engines of MESTUL without windows.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli_common.h"

namespace {

void PrintHelp(std::ostream& out) {
  out << "usage: mestul-cli COMMAND [OPTIONS] [ARGUMENT]\n\n"
         "Korean arguments are UTF-8 Hangul syllables and/or compatibility jamo.\n"
         "A missing word argument or \"-\" reads one word per line from standard input.\n\n"
         "commands:\n";
  for (const auto& c : mestul::cli::RegisteredCommands()) out << "  mestul-cli " << c.usage << '\n';
  out << "\n  mestul-cli --help | --version\n";
}

// The exit status once the output is flushed: a failed write to standard
// output (a full disk, /dev/full, a closed stream) is never reported as success.
int Finish(const std::string& who, int status) {
  if (mestul::cli::OutputWritten()) return status;
  const int error = errno;
  std::cerr << who << ": cannot write the output" << (error != 0 ? std::string(": ") + std::strerror(error) : "")
            << '\n';
  return 1;
}

// Runs the command line; `who` names it in a message about the output.
int Run(const std::vector<std::string>& args, std::string& who) {
  if (args.empty()) {
    PrintHelp(std::cerr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(std::cout);
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "mestul-cli 0.1.0\n";
    return 0;
  }
  for (const auto& c : mestul::cli::RegisteredCommands()) {
    if (args[0] != c.name) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const auto& a : rest)
      if (a == "--help" || a == "-h") {
        std::cout << "usage: mestul-cli " << c.usage << '\n';
        return 0;
      }
    who = std::string("mestul-cli ") + c.name;
    try {
      return c.run(rest);
    } catch (const mestul::cli::UsageError& e) {
      std::cerr << who << ": " << e.what() << '\n';
      return 2;
    }
  }
  std::cerr << "mestul-cli: unknown command \"" << args[0] << "\" (see mestul-cli --help)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string who = "mestul-cli";
  const int status = Run(std::vector<std::string>(argv + 1, argv + argc), who);
  return Finish(who, status);
}
