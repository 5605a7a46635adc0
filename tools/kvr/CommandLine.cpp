/*
 * Sorts a command's arguments into options and positional ones in a single pass, and throws
 * UsageFailure for what it cannot place.
 */
#include "tools/kvr/CommandLine.h"

#include "tools/kvr/Formatting.h"

namespace kvr {

Arguments parseArguments(const std::vector<std::string>& args, const std::set<std::string>& flags,
                         const std::set<std::string>& valued,
                         std::optional<std::size_t> positionalCount) {
  Arguments result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A valued option takes the next argument whatever it looks like: "-o --raw" stores "--raw" as
    // the value of -o. An option given twice keeps its last value.
    if (valued.contains(arg)) {
      if (i + 1 == args.size()) throw UsageFailure{arg + " needs a value"};
      result.options[arg] = args[++i];
    } else if (flags.contains(arg)) {
      result.options[arg] = "";
    } else if (arg.size() > 1 && arg.starts_with('-')) {
      throw UsageFailure{"unknown option " + excerpt(arg)};
    } else {
      // A lone "-" lands here too, since an option needs more than one character.
      result.positional.push_back(arg);
    }
  }
  if (positionalCount && result.positional.size() != *positionalCount) {
    throw UsageFailure{"expected " + std::to_string(*positionalCount) + " arguments, got " +
                       std::to_string(result.positional.size())};
  }
  return result;
}

}  // namespace kvr
