#pragma once
// Helpers shared by the tests: a fixed random sequence, knowledge bases made on the spot (in a
// file or in memory), runs of the engine that touch no disk, a scratch working directory,
// environment variables set for the length of a test, and whole files read and written.
// Free of Qt: GoogleTest and Qt Test programs alike use it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SeededRandom.h"
#include "engine/Lancement.h"
#include "engine/LineBreaks.h"
#include "engine/Random.h"
#include "engine/ReadingCycle.h"
#include "engine/RecordSource.h"

namespace testsupport {

// The line break of the knowledge base and of the readings.
inline const std::string kCrLf(engine::kCrLf);

// Returns the given values in turn, starting again after the last.
class SequenceRandom : public engine::RandomSource {
 public:
  explicit SequenceRandom(std::vector<float> values);
  float next() override;

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

std::unique_ptr<engine::RandomSource> sequence(std::vector<float> values);

// One paragraph of a knowledge base: its key and its records' texts, each written as the record
// holds it (layout marks included), in UTF-8.
struct Paragraph {
  std::string key;
  std::vector<std::string> records;
};

// The bytes of a knowledge base holding `paragraphs`, compiled by kvr: sorted by float key, lines
// numbered from 1. Throws std::invalid_argument with kvr's errors when it refuses them (a key
// that is not digits, two keys of one float, a text that does not fit a record).
std::string knowledgeBaseBytes(const std::vector<Paragraph>& paragraphs);

// Writes knowledgeBaseBytes(paragraphs) to `file`.
void writeKnowledgeBase(const std::filesystem::path& file,
                        const std::vector<Paragraph>& paragraphs);

// Opens `bytes` as the knowledge base file named `fileName` in any folder; any other file is
// missing.
engine::OpenKnowledgeBase knowledgeBaseInMemory(std::string bytes,
                                                std::string fileName = "kvr.dir");

// A run whose knowledge base "kvr.dir" holds `paragraphs` and whose readings are composed in
// memory: it reads and writes no file.
engine::Lancement memoryRun(const std::vector<Paragraph>& paragraphs,
                            std::unique_ptr<engine::RandomSource> random = seededRandom());

// A reading cycle as a run holds it, with its data folders and the teller of its problems beside
// it. `openBase` null: the knowledge base file "kvr.dir" in the folders; `store` null: reading
// files in a private directory made for it.
struct CycleRun {
  explicit CycleRun(engine::OpenKnowledgeBase openBase = nullptr,
                    std::unique_ptr<engine::ReadingStore> store = nullptr);
  engine::DataFolders folders;
  engine::ProblemTeller problems;
  engine::ReadingCycle cycle;
};

// A cycle whose knowledge base holds `paragraphs` and whose readings are composed in memory.
CycleRun memoryCycle(const std::vector<Paragraph>& paragraphs);

// The card numbers of the run's deck, slots 1 to 27 in order, as its card faces give them.
std::vector<std::string> deckNumbers(const engine::Lancement& lancement);
// The card (1 to 27) at position k, 0 when it holds none; and its two-digit number, "" for none.
int cardAt(const engine::Lancement& lancement, int k);
std::string cardNumberAt(const engine::Lancement& lancement, int k);
// The deck slots that positions 1 to 16 hold, 0 for none.
std::vector<int> positionSlots(const engine::Lancement& lancement);
// Puts slots[i] at position i + 1, and 0 at the positions past them.
void setPositions(engine::Lancement& lancement, const std::vector<int>& slots);
// Whether the run draws at random, as DrawMode 0 does: a draw of the last position, emptied,
// fills it. The position is given its card back, but a random number is used up.
bool drawsAtRandom(engine::Lancement& lancement);

// Listens to the problems a run tells while it lives.
class ProblemLog {
 public:
  explicit ProblemLog(engine::Lancement& lancement);
  ~ProblemLog();  // the run tells no one any more
  ProblemLog(const ProblemLog&) = delete;
  ProblemLog& operator=(const ProblemLog&) = delete;

  // The file names (without their folder) of the card pictures told unreadable, in turn.
  std::vector<std::string> unreadablePictures() const;

  std::vector<engine::Problem> told;

 private:
  engine::Lancement& lancement_;
};

// Texts that name their card, for every card NN from 01 to 27: section 0 "Lame NN", section 1
// "Sens NN", section 2 "Conseil NN", each one record.
std::vector<Paragraph> namedCardTexts();

// A fresh empty folder that is the working directory while the object lives.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Sets an environment variable to `value`, or unsets it with nullptr, while the object lives;
// then gives it back its former value.
class EnvironmentVariable {
 public:
  EnvironmentVariable(std::string name, const char* value);
  ~EnvironmentVariable();
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// Points TMPDIR at `folder` and unsets XDG_RUNTIME_DIR while the object lives, so that a run's
// private reading directory is made in `folder`, where the test can watch it.
class TmpDirOverride {
 public:
  explicit TmpDirOverride(const std::filesystem::path& folder);

 private:
  EnvironmentVariable tmpDir_;
  EnvironmentVariable runtimeDir_{"XDG_RUNTIME_DIR", nullptr};
};

// A folder, made on the spot, where the runs started while the object lives make their private
// reading directories (TMPDIR points at it, the runtime folder is unset).
class ReadingFolder {
 public:
  explicit ReadingFolder(const std::filesystem::path& folder);

  const std::filesystem::path& path() const { return folder_; }
  // The private directory a run made in it, or empty when none was made.
  std::filesystem::path privateDirectory() const;
  // How many files lie under it, in any folder, the runs' marks aside (ReadingFolder.h).
  std::size_t files() const;

 private:
  std::filesystem::path folder_;
  TmpDirOverride override_;
};

// The bytes of `file`; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);
// Replaces the content of `file` with `bytes`; throws when it cannot.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace testsupport
