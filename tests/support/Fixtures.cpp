/*
 * Gives the engine's runs and cycles inputs that a test controls. Paragraphs are turned into
 * source text, which kvr compiles to bytes; these go to a file or are served from memory by an
 * opener handed to the run or cycle. The deck helpers then look at a run, or set it, through its
 * slots and positions, both counted from 1 with 0 for none. The scratch folder and environment
 * classes change the state of the whole process and put the former state back when destroyed, so
 * nested ones must end in reverse order.
 */
#include "Fixtures.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/Keys.h"
#include "engine/ReadingFolder.h"
#include "engine/ReadingStore.h"
#include "tools/kvr/Compiler.h"

namespace testsupport {

SequenceRandom::SequenceRandom(std::vector<float> values) : values_(std::move(values)) {
  // next() reads values_[0] first and takes a remainder by the size, so an empty list cannot be
  // accepted.
  if (values_.empty()) throw std::invalid_argument("SequenceRandom needs at least one value");
}

float SequenceRandom::next() {
  const float value = values_[next_];
  next_ = (next_ + 1) % values_.size();
  return value;
}

std::unique_ptr<engine::RandomSource> sequence(std::vector<float> values) {
  return std::make_unique<SequenceRandom>(std::move(values));
}

std::string knowledgeBaseBytes(const std::vector<Paragraph>& paragraphs) {
  // Each record as a "=" line of kvr's source: one record exactly as written.
  std::string source;
  for (const auto& paragraph : paragraphs) {
    // A paragraph with key K and records a and b becomes the lines "[K]", "=a" and "=b".
    source += "[" + paragraph.key + "]\n";
    for (const auto& text : paragraph.records) {
      // A line break inside a record would end its "=" line, and kvr would read the rest as a
      // source line of its own.
      if (text.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("a record holds one line: " + text);
      }
      source += "=" + text + "\n";
    }
  }
  const kvr::Compiled compiled = kvr::compileSources({{"fixture.kvr", source}});
  if (!compiled.errors.empty()) {
    std::string errors;
    for (const auto& error : compiled.errors) errors += kvr::toString(error) + "\n";
    // The message carries every error and the whole source, so that a failed test shows which line
    // kvr refused.
    throw std::invalid_argument("kvr refuses the fixture:\n" + errors + source);
  }
  return compiled.bytes;
}

void writeKnowledgeBase(const std::filesystem::path& file,
                        const std::vector<Paragraph>& paragraphs) {
  writeFile(file, knowledgeBaseBytes(paragraphs));
}

engine::OpenKnowledgeBase knowledgeBaseInMemory(std::string bytes, std::string fileName) {
  // Copies of the returned opener share this one buffer, which lives as long as the last of them.
  // Each call builds a new MemoryRecords from it, so the base can be opened repeatedly.
  const auto held = std::make_shared<const std::string>(std::move(bytes));
  return [held, fileName = std::move(fileName)](
             const std::filesystem::path& file) -> std::unique_ptr<engine::RecordSource> {
    if (file.filename() != fileName) return nullptr;
    return std::make_unique<engine::MemoryRecords>(*held);
  };
}

engine::Lancement memoryRun(const std::vector<Paragraph>& paragraphs,
                            std::unique_ptr<engine::RandomSource> random) {
  return engine::Lancement(std::move(random), knowledgeBaseInMemory(knowledgeBaseBytes(paragraphs)),
                           std::make_unique<engine::MemoryReadings>());
}

CycleRun::CycleRun(engine::OpenKnowledgeBase openBase, std::unique_ptr<engine::ReadingStore> store)
    : cycle("kvr.dir", std::move(openBase), std::move(store), folders, problems) {}

CycleRun memoryCycle(const std::vector<Paragraph>& paragraphs) {
  // The returned temporary is built directly in the caller's object, so no member moves once cycle
  // has been given folders and problems.
  return CycleRun(knowledgeBaseInMemory(knowledgeBaseBytes(paragraphs)),
                  std::make_unique<engine::MemoryReadings>());
}

std::vector<std::string> deckNumbers(const engine::Lancement& lancement) {
  std::vector<std::string> numbers;
  for (int slot = 1; slot <= engine::kCardCount; ++slot) {
    numbers.push_back(engine::twoDigitNumber(lancement.FaceOf(slot).number));
  }
  return numbers;
}

int cardAt(const engine::Lancement& lancement, int k) {
  const int slot = lancement.SlotAt(k);
  // Slot 0 stands for an empty position and has no face to ask for, so it is answered here.
  return slot == 0 ? 0 : lancement.FaceOf(slot).number;
}

std::string cardNumberAt(const engine::Lancement& lancement, int k) {
  const int card = cardAt(lancement, k);
  return card == 0 ? std::string() : engine::twoDigitNumber(card);
}

std::vector<int> positionSlots(const engine::Lancement& lancement) {
  std::vector<int> slots;
  for (int k = 1; k <= engine::kPositionCount; ++k) slots.push_back(lancement.SlotAt(k));
  return slots;
}

void setPositions(engine::Lancement& lancement, const std::vector<int>& slots) {
  for (int k = 1; k <= engine::kPositionCount; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // Every position is written, so nothing from an earlier spread remains: slots {5, 9} fills
    // positions 1 and 2 and empties the rest. Entries beyond the last position are ignored.
    lancement.SetPosition(k, i < slots.size() ? slots[i] : 0);
  }
}

bool drawsAtRandom(engine::Lancement& lancement) {
  // Fifteen lower positions leave a free slot among 27: a random draw always finds one.
  const int held = lancement.SlotAt(engine::kPositionCount);
  // Emptied first, so that a slot found there afterwards can only come from the draw. When held is
  // itself 0, the last SetPosition leaves the position empty again.
  lancement.SetPosition(engine::kPositionCount, 0);
  lancement.DrawPosition(engine::kPositionCount);
  const bool drawn = lancement.SlotAt(engine::kPositionCount) != 0;
  lancement.SetPosition(engine::kPositionCount, held);
  return drawn;
}

ProblemLog::ProblemLog(engine::Lancement& lancement) : lancement_(lancement) {
  // The listener keeps this object's address, so the log must not be copied and has to unhook
  // itself when destroyed. The run must outlive the log.
  lancement_.problems().listen([this](const engine::Problem& problem) { told.push_back(problem); });
}

ProblemLog::~ProblemLog() {
  lancement_.problems().listen(nullptr);
}

std::vector<std::string> ProblemLog::unreadablePictures() const {
  std::vector<std::string> names;
  for (const engine::Problem& problem : told) {
    if (problem.kind == engine::ProblemKind::CardPictureUnreadable) {
      // A picture told twice is listed twice, so a test can also check how often it was reported.
      names.push_back(std::filesystem::path(problem.subject).filename().string());
    }
  }
  return names;
}

std::vector<Paragraph> namedCardTexts() {
  std::vector<Paragraph> paragraphs;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const std::string number = engine::twoDigitNumber(card);
    // Card 3 gets "Lame 03", "Sens 03" and "Conseil 03" under three keys, so a text found in a
    // reading tells both its card and its section.
    paragraphs.push_back({engine::CardKey(number, engine::kSectionName), {"Lame " + number}});
    paragraphs.push_back({engine::CardKey(number, engine::kSectionMeaning), {"Sens " + number}});
    paragraphs.push_back({engine::CardKey(number, engine::kSectionAdvice), {"Conseil " + number}});
  }
  return paragraphs;
}

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vp-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, which is why pattern is a string that can be changed and
  // holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // The working directory goes back before its folder is removed. Errors are dropped because a
  // destructor must not throw.
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

namespace {

void setVariable(const std::string& name, const char* value) {
  if (value) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

EnvironmentVariable::EnvironmentVariable(std::string name, const char* value)
    : name_(std::move(name)) {
  // The value is copied at once, since the pointer from getenv may not survive the change below.
  // previous_ stays empty for a variable that was unset, which keeps that case apart from one set
  // to an empty text.
  if (const char* previous = getenv(name_.c_str())) previous_ = previous;
  setVariable(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() {
  setVariable(name_, previous_ ? previous_->c_str() : nullptr);
}

TmpDirOverride::TmpDirOverride(const std::filesystem::path& folder)
    : tmpDir_("TMPDIR", folder.c_str()) {}

ReadingFolder::ReadingFolder(const std::filesystem::path& folder)
    : folder_((std::filesystem::create_directories(folder), folder)), override_(folder) {}

std::filesystem::path ReadingFolder::privateDirectory() const {
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    // Directory order is unspecified, so the answer is definite only while the folder holds a
    // single directory.
    if (entry.is_directory()) return entry.path();
  }
  return {};
}

std::size_t ReadingFolder::files() const {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
    if (!entry.is_directory() && entry.path().filename() != engine::kReadingFolderMark) ++count;
  }
  return count;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The flush hands the buffered bytes to the system so that a failed write shows here; a file
  // that could not be opened is caught by the same test.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testsupport
