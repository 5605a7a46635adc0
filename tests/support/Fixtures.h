#pragma once
// Helpers shared by the tests: a fixed random sequence, knowledge base files made on the spot,
// a scratch working directory and environment variables set for the length of a test.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace testsupport {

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

// Writes a well-formed knowledge base: paragraphs sorted by float key, lines numbered from 1.
void writeKnowledgeBase(const std::filesystem::path& file,
                        const std::vector<Paragraph>& paragraphs);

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

}  // namespace testsupport
