#pragma once
// What the commands of kvr share: failures and option parsing.

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kvr {

// Exit statuses: the answer is no (a key not found, faults found, sources refused), or the
// command could not be carried out (bad arguments, a file that cannot be read or written).
inline constexpr int kNo = 1;
inline constexpr int kError = 2;

// Ends the command with kError, or kNo, after `message` on standard error.
struct Failure {
  int status = kError;
  std::string message;
};

// Ends the command with kError after `message` and the command's usage line.
struct UsageFailure {
  std::string message;
};

// The arguments of one command: its positional arguments and its options.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // a flag maps to ""

  bool has(const std::string& option) const { return options.contains(option); }
};

// Splits `args` by the options that the command accepts (`valued` ones take the next argument)
// and fails unless `positionalCount`, when given, arguments remain.
Arguments parseArguments(const std::vector<std::string>& args, const std::set<std::string>& flags,
                         const std::set<std::string>& valued,
                         std::optional<std::size_t> positionalCount);

}  // namespace kvr
