// kvr, the knowledge-base tool: compiles sources into a knowledge base file, prints a file back
// as source, checks a file, shows what the game's lookups write, and measures its meetings.

#include <algorithm>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "tools/kvr/CommandLine.h"
#include "tools/kvr/Commands.h"
#include "tools/kvr/Files.h"
#include "tools/kvr/Formatting.h"

namespace {

constexpr std::string_view kHelp = R"(Usage: kvr COMMAND ARGUMENTS...
The knowledge-base tool of Le Jeu Valpernoise: it compiles, checks and reads the knowledge base
file kvr.dir, a file of 87-byte records sorted by a 32-bit float key.

Commands:
  build SOURCE... -o FILE    compile sources into a knowledge base file
  dump FILE                  print a knowledge base file as source
  check FILE                 check the records of a knowledge base file
  lookup FILE KEY            print what the game writes for KEY
  meetings FILE C1 ... C5    print what the game writes for the meetings of five cards
  stats FILE CARDS           print how often spreads find meetings, the pairs and runs
                             present, and the pairings that card texts name without a meeting

"kvr COMMAND --help" describes a command.
Exit status: 0 done; 1 key not found, faults found, sources refused or a named pairing
missing; 2 bad arguments, or a file that cannot be read or written, or no memory left.
)";

// What kvr reads and writes, with its limits.
std::string filesHelp() {
  // The figures come from the constants in Files.h, so the help follows them: 16 << 20 bytes
  // prints as 16 MiB, and 1,048,576 records of 87 bytes as 87 MiB.
  return "\nFiles: kvr reads regular files only, never a FIFO, a device or a folder: a source or a "
         "card\n"
         "list of at most " +
         std::to_string(kvr::kMaxSourceBytes >> 20) + " MiB, a knowledge base of at most " +
         std::to_string(kvr::kMaxBaseRecords) + " records (" +
         std::to_string(kvr::kMaxBaseBytes >> 20) +
         " MiB). It writes only\n"
         "the file given to build -o, through a new temporary file beside it, renamed over it "
         "once\n"
         "whole; that file must be absent or a regular file.\n";
}

bool isHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

// Picks the command by the first argument and returns that command's exit status. Bad usage leaves
// as a UsageFailure, which main() prints.
int run(const std::vector<std::string>& args) {
  if (args.empty()) throw kvr::UsageFailure{"no command given"};
  if (isHelp(args[0])) {
    std::cout << kHelp << filesHelp();
    return 0;
  }
  const auto& all = kvr::commands();
  const auto command = std::ranges::find(all, args[0], &kvr::Command::name);
  if (command == all.end()) {
    // excerpt() limits the length of the quoted name and escapes control characters, which a
    // terminal could act upon.
    throw kvr::UsageFailure{"unknown command \"" + kvr::excerpt(args[0]) + "\""};
  }
  const std::string usage =
      "Usage: kvr " + std::string(command->name) + " " + std::string(command->synopsis);
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // A help flag anywhere after the command wins over running it: "kvr build a -o b --help" prints
  // the help and writes no file.
  if (std::ranges::any_of(rest, isHelp)) {
    std::cout << usage << '\n' << command->description;
    return 0;
  }
  try {
    return command->run(rest);
  } catch (const kvr::UsageFailure& failure) {
    // Adds the command's name and usage line to the message; other exceptions pass through as they
    // are.
    throw kvr::UsageFailure{std::string(command->name) + ": " + failure.message + "\n" + usage};
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Stays in force for bad usage and for lack of memory, whose handlers set no status; a Failure
  // brings its own.
  int status = kvr::kError;
  try {
    // Leaves out argv[0], the program's name, so that args[0] in run() is the command.
    status = run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const kvr::UsageFailure& failure) {
    std::cerr << "kvr: " << failure.message << "\nRun \"kvr --help\" for the commands.\n";
  } catch (const kvr::Failure& failure) {
    std::cerr << "kvr: " << failure.message << '\n';
    status = failure.status;
  } catch (const std::bad_alloc&) {
    std::cerr << "kvr: out of memory: the input is too large for the memory this machine gives\n";
  }
  // Output may still sit in the buffer, so a full disk may show only at this flush. Without the
  // test after it, a dump cut short could end with status 0; a write error replaces even a status
  // of 1.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "kvr: the output cannot be written\n";
    return kvr::kError;
  }
  return status;
}
