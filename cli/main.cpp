// mestul-cli: the engines of MESTUL without windows.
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

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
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
    try {
      return c.run(rest);
    } catch (const mestul::cli::UsageError& e) {
      std::cerr << "mestul-cli " << c.name << ": " << e.what() << '\n';
      return 2;
    }
  }
  std::cerr << "mestul-cli: unknown command \"" << args[0] << "\" (see mestul-cli --help)\n";
  return 2;
}
