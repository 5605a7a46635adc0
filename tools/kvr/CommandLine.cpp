#include "tools/kvr/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kvr {

Arguments parseArguments(const std::vector<std::string>& args, const std::set<std::string>& flags,
                         const std::set<std::string>& valued,
                         std::optional<std::size_t> positionalCount) {
  Arguments result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (valued.contains(arg)) {
      if (i + 1 == args.size()) throw UsageFailure{arg + " needs a value"};
      result.options[arg] = args[++i];
    } else if (flags.contains(arg)) {
      result.options[arg] = "";
    } else if (arg.size() > 1 && arg.starts_with('-')) {
      throw UsageFailure{"unknown option " + arg};
    } else {
      result.positional.push_back(arg);
    }
  }
  if (positionalCount && result.positional.size() != *positionalCount) {
    throw UsageFailure{"expected " + std::to_string(*positionalCount) + " arguments, got " +
                       std::to_string(result.positional.size())};
  }
  return result;
}

void requireReadable(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw Failure{kError, path + ": is a folder"};
  if (!std::ifstream(path, std::ios::binary)) {
    throw Failure{kError, path + ": " + std::strerror(errno)};
  }
}

std::string readFile(const std::string& path) {
  requireReadable(path);
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw Failure{kError, path + ": cannot be read"};
  return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
  const std::string part = path + ".part";
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(part, path, error);
  if (!out || error) {
    std::filesystem::remove(part, error);
    throw Failure{kError, path + ": cannot be written"};
  }
}

}  // namespace kvr
