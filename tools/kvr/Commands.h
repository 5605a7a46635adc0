#pragma once
// The commands of kvr. Each takes the arguments that follow its name and returns the exit
// status; it throws Failure or UsageFailure (CommandLine.h) when it cannot be carried out.

#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // the arguments, as "kvr NAME" is followed on the usage line
  std::string_view description;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& commands();

}  // namespace kvr
