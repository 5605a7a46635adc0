/*
 * Carries out the commands of kvr and holds the table through which they are reached by name. Each
 * function parses its arguments first, then reads its files whole into memory, hands the bytes to
 * the compiler, the checker, the dumper, the statistics or the engine, and prints what comes back.
 * Arguments are checked before a file is read, so a mistyped option or card costs no reading.
 * Results go to standard output; the exit status is 0 or kNo, and a command that cannot go on
 * throws.
 */
#include "tools/kvr/Commands.h"

#include <charconv>
#include <iostream>
#include <limits>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/RecordSource.h"
#include "tools/kvr/CardList.h"
#include "tools/kvr/Checker.h"
#include "tools/kvr/CommandLine.h"
#include "tools/kvr/Compiler.h"
#include "tools/kvr/Dumper.h"
#include "tools/kvr/Files.h"
#include "tools/kvr/Formatting.h"
#include "tools/kvr/Stats.h"

namespace kvr {

namespace {

// Windows-1252 text from the engine, printed as UTF-8 or, with --raw, as it is.
void printText(const Arguments& arguments, const std::string& bytes) {
  // Nothing is added after the text, not even a line break, so that --raw gives exactly the bytes
  // that the engine produced.
  std::cout << (arguments.has("--raw") ? bytes : engine::cp1252ToUtf8(bytes));
}

// Nothing touches the output file until every source has been read and compiled and the size of
// the result accepted; each earlier way out leaves it as it was.
int build(const std::vector<std::string>& args) {
  const Arguments arguments = parseArguments(args, {}, {"-o"}, std::nullopt);
  if (arguments.positional.empty()) throw UsageFailure{"no source given"};
  if (!arguments.has("-o")) throw UsageFailure{"no output file given (-o FILE)"};
  std::vector<SourceFile> sources;
  for (const std::string& path : arguments.positional) {
    sources.push_back({path, readFile(path, kMaxSourceBytes)});
  }
  const Compiled compiled = compileSources(sources);
  // The errors are all printed before the status is returned. A Failure carries a single message,
  // so throwing one here could not list them by source and line.
  for (const Diagnostic& d : compiled.errors) std::cerr << toString(d) << '\n';
  if (!compiled.errors.empty()) return kNo;
  // Reached only without errors, so empty bytes mean that no paragraph was found. Writing them
  // would make a file that checkKnowledgeBase faults for holding no record.
  if (compiled.bytes.empty()) throw Failure{kNo, "the sources hold no paragraph: nothing written"};
  // The limit is the one that the other commands pass to readFile, so build does not write a base
  // that they would then refuse to read.
  if (compiled.bytes.size() > kMaxBaseBytes) {
    throw Failure{kNo, "the sources make " +
                           std::to_string(compiled.bytes.size() / engine::kRecordSize) +
                           " records, more than kvr reads (" + std::to_string(kMaxBaseRecords) +
                           "): nothing written"};
  }
  replaceFile(arguments.options.at("-o"), compiled.bytes);
  return 0;
}

int dump(const std::vector<std::string>& args) {
  const std::string path = parseArguments(args, {}, {}, 1).positional[0];
  const std::string bytes = readFile(path, kMaxBaseBytes);
  // The dump is printed before the check, so a faulty file still shows its whole records; the
  // warning goes to standard error and stays out of a dump redirected to a file.
  std::cout << dumpKnowledgeBase(bytes);
  if (checkKnowledgeBase(bytes).empty()) return 0;
  std::cerr << "kvr: " << path << " has faults (see kvr check): this dump does not build it back\n";
  return kNo;
}

int check(const std::vector<std::string>& args) {
  const std::string path = parseArguments(args, {}, {}, 1).positional[0];
  const std::vector<Fault> faults = checkKnowledgeBase(readFile(path, kMaxBaseBytes));
  // The faults are the answer of this command, hence standard output. A fault numbered 0 concerns
  // the whole file and is printed without a record number.
  for (const Fault& fault : faults) {
    std::cout << path << ": ";
    if (fault.record > 0) std::cout << "record " << fault.record << ": ";
    std::cout << fault.message << '\n';
  }
  if (faults.empty()) std::cout << path << ": no fault\n";
  return faults.empty() ? 0 : kNo;
}

int lookup(const std::vector<std::string>& args) {
  const Arguments arguments = parseArguments(args, {"--raw"}, {"--layout"}, 2);
  const std::string& path = arguments.positional[0];
  const std::string& key = arguments.positional[1];
  const std::string layout = arguments.has("--layout") ? arguments.options.at("--layout") : "";
  // The value is settled here, because the call below takes anything other than "lines" as the
  // joined layout: a misspelt "line" would otherwise pass unnoticed.
  if (layout != "" && layout != "joined" && layout != "lines") {
    throw UsageFailure{"unknown layout \"" + excerpt(layout) + "\" (joined or lines)"};
  }
  // A bad key throws Failure, not UsageFailure: the command was called in the right form, so its
  // usage line would not help.
  if (!engine::isDigitKey(key)) {
    throw Failure{kError, "bad key \"" + excerpt(key) + "\": a key is made of decimal digits"};
  }
  // Kept in a named variable so that the bytes outlive the MemoryRecords made from them.
  const std::string bytes = readFile(path, kMaxBaseBytes);
  std::string text;
  const engine::LookupResult result = engine::lookupParagraph(
      engine::MemoryRecords(bytes), key,
      layout == "lines" ? engine::Layout::Lines : engine::Layout::Joined, text);
  // Read from memory, the base is whole or too short, never unreadable.
  if (result.status == engine::KnowledgeBaseStatus::TooShort) {
    // This only explains the outcome; the command goes on, and its exit status still comes from
    // result.found.
    std::cerr << "kvr: " << path << " holds no whole record\n";
  }
  printText(arguments, text);
  return result.found ? 0 : kNo;
}

int meetings(const std::vector<std::string>& args) {
  // Six positional arguments: the file, then the five cards, which is why the loop below reads
  // from i + 1.
  const Arguments arguments = parseArguments(args, {"--raw"}, {}, 6);
  engine::FiveCards cards;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::string& card = arguments.positional[i + 1];
    // With exactly two digits, comparing as strings gives the same order as comparing as numbers:
    // "09" is below "27" and "28" is above it. The length test comes first for that reason, and it
    // refuses "7", which has to be written "07".
    if (card.size() != 2 || !engine::isDigitKey(card) || card > "27") {
      throw Failure{kError, "bad card \"" + excerpt(card) + "\": 01 to 27, or 00 for no card"};
    }
    // The engine is handed an empty string, not "00", for a position without card.
    cards[i] = card == "00" ? "" : card;
  }
  const std::string& path = arguments.positional[0];
  const std::string bytes = readFile(path, kMaxBaseBytes);
  printText(arguments, engine::meetingsText(engine::MemoryRecords(bytes), cards));
  // The status is 0 whether or not a meeting was found; only the text tells.
  return 0;
}

// The whole number that the value of `option` spells, from `least` to `most`, or `fallback` when
// the option is not given.
template <typename Number>
Number numberOption(const Arguments& arguments, const std::string& option, Number least,
                    Number most, Number fallback) {
  // The fallback is returned as it is, without being held to the range.
  if (!arguments.has(option)) return fallback;
  const std::string& text = arguments.options.at(option);
  Number value{};
  // from_chars stops at the first character that does not fit, so the end must be compared too:
  // "12x" reads as 12 with the "x" left over and is refused. A number too large for the type comes
  // back as an error instead of wrapping: 4294967296 is refused as a 32-bit seed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
    throw UsageFailure{option + " takes a whole number from " + std::to_string(least) + " to " +
                       std::to_string(most) + ", not \"" + excerpt(text) + "\""};
  }
  return value;
}

int stats(const std::vector<std::string>& args) {
  const Arguments arguments = parseArguments(args, {}, {"--seed", "--draws"}, 2);
  // Supplies the fallbacks, so the default seed and number of draws used here are those of
  // StatsSettings.
  const StatsSettings defaults;
  // Filled by position, so the seed and the draws must stay in the order of the members of
  // StatsSettings.
  const StatsSettings settings{
      numberOption(arguments, "--seed", std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                   defaults.seed),
      numberOption(arguments, "--draws", std::size_t{1}, std::size_t{100'000'000}, defaults.draws)};
  const std::string& path = arguments.positional[0];
  const std::string& listPath = arguments.positional[1];
  const std::string bytes = readFile(path, kMaxBaseBytes);
  std::string error;
  const std::optional<std::vector<Card>> cards =
      parseCardList(readFile(listPath, kMaxSourceBytes), error);
  // A bad card list is an input that the command cannot use, hence kError; faults in the base,
  // tested next, give kNo.
  if (!cards) throw Failure{kError, listPath + ": " + error};
  // The base is measured only once the checker finds no fault, so keys out of order or badly
  // numbered records cannot distort the figures.
  if (!checkKnowledgeBase(bytes).empty()) {
    throw Failure{kNo, path + " has faults (see kvr check): no statistics"};
  }
  const MeetingStats measured = measureMeetings(bytes, *cards, settings);
  std::cout << formatStats(measured, *cards);
  // The statistics are printed in full first; a missing pairing changes only the exit status.
  return measured.missingPairings.empty() ? 0 : kNo;
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<Command>& commands() {
  // Each entry gives name, synopsis, description and function, in the order of the members of
  // Command. Figures in the descriptions, such as 87 bytes or 100000 spreads, are plain text: a
  // change to the constants or defaults behind them has to be repeated here.
  static const std::vector<Command> all = {
      {"build", "SOURCE... -o FILE",
       R"(Compiles knowledge base sources (UTF-8, see data/FORMAT.md), read in the order given, into FILE.
Flowing text is wrapped at word boundaries into records of at most 79 Windows-1252 characters,
the layout mark included; a no-break space holds its two words together. Paragraphs are sorted
by key, compared as 32-bit floats, and their records are numbered from 1.
Refused, each reported as SOURCE:LINE: a character that Windows-1252 cannot encode or a control
character, a key that is not decimal digits, a word longer than a record, a key without text,
two keys that round to the same 32-bit float. Sources that hold no paragraph, or more records
than kvr reads (see kvr --help), are refused too. FILE is then left as it was, exit status 1.
FILE is written to a new temporary file beside it, synced and renamed over FILE once whole.
FILE must be absent or a regular file: a folder, a symbolic link, a FIFO or a device is left as
it was, exit status 2.
)",
       build},
      {"dump", "FILE",
       R"(Prints the records of FILE as source: each key in brackets (11 digits at least), then each
record of the key on a line of its own in the "=" form, its padding spaces dropped; "=" alone is
a record of spaces. "kvr build" compiles the dump back into the same file. When FILE has faults
(see "kvr check"), the dump is printed as far as it can be and the exit status is 1.
)",
       dump},
      {"check", "FILE",
       R"(Checks that FILE is made of whole 87-byte records, that its keys are numbers that decimal
digits spell, ascending as 32-bit floats (NaN is a fault), that the records of each key are
numbered 1, 2, 3 ..., and that their texts are printable Windows-1252 characters padded with
spaces. Prints each fault with its record number (from 1); exit status 1 when there is any.
)",
       check},
      {"lookup", "FILE KEY [--layout joined|lines] [--raw]",
       R"(Prints what the game writes into a reading file for KEY: the records of its paragraph run
together, each followed by one space; a record that begins with a space starts a new line, one
that begins with "µ" starts after an empty line. With --layout lines, the layout of the
introduction and help texts, each record is followed by a line break instead of a space, so that
every record is a line of its own.
Line breaks are CR LF. The output is UTF-8; --raw prints the Windows-1252 bytes.
Exit status 0 when KEY is found, 1 when it is not.
)",
       lookup},
      {"meetings", "FILE C1 C2 C3 C4 C5 [--raw]",
       R"(Prints what the game writes for the meetings of five cards laid out in that order: a line
break, the heading line, the texts of the runs of cards found, and the closing line when none is
found. A card is a two-digit number from 01 to 27; 00 stands for a position without card, and
the runs that include it are skipped. The output is UTF-8; --raw prints the Windows-1252 bytes.
)",
       meetings},
      {"stats", "FILE CARDS [--seed N] [--draws N]",
       R"(Prints statistics of the meetings of FILE for the deck listed in CARDS (data/cards.txt: a
two-digit number, a tab and a name on each line):
- the share of spreads that find at least one meeting, and a run of three cards or more, among
  N spreads (100000 unless --draws says) of five different cards drawn uniformly from the
  deck with a fixed seed (1 unless --seed says); each spread is looked up as the game looks up
  the meetings of five cards, with its order, its stop rules and its 32-bit float keys;
- the ordered pairs of cards that have a meeting, out of all the deck allows, how many pairs
  have one in both orders, and the pairs that have one in one order only;
- the runs of three to five cards, counted once for each first three cards: the key of a
  four- or five-card run rounds to the same 32-bit float as that of its first three cards;
- the cards that a card's text (sections 0, 1 and 2) names, written with their article as
  "la Santé", "l'Amour", "du Pont", "des Enfants", when the two cards lack a meeting in one
  order or both: the key of the text, the two cards and the missing orders.
Exit status 1 when a named pairing is missing or FILE has faults (see kvr check).
)",
       stats},
  };
  return all;
}

}  // namespace kvr
