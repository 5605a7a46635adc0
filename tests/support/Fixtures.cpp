#include "Fixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/Record.h"

namespace testsupport {

SequenceRandom::SequenceRandom(std::vector<float> values) : values_(std::move(values)) {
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

void writeKnowledgeBase(const std::filesystem::path& file,
                        const std::vector<Paragraph>& paragraphs) {
  std::vector<const Paragraph*> sorted;
  for (const auto& paragraph : paragraphs) sorted.push_back(&paragraph);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Paragraph* a, const Paragraph* b) {
    return engine::keyValue(a->key) < engine::keyValue(b->key);
  });

  std::string bytes;
  for (const Paragraph* paragraph : sorted) {
    float line = 1;
    for (const auto& text : paragraph->records) {
      const auto encoded = engine::utf8ToCp1252(text);
      if (!encoded || encoded->size() > engine::kTextSize) {
        throw std::invalid_argument("record text not encodable in one record: " + text);
      }
      bytes += engine::encodeRecord(engine::keyValue(paragraph->key), line++, *encoded);
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Paragraph> namedCardTexts() {
  std::vector<Paragraph> paragraphs;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    const std::string number = engine::twoDigitNumber(card);
    paragraphs.push_back({engine::CardKey(number, engine::kSectionName), {"Lame " + number}});
    paragraphs.push_back({engine::CardKey(number, engine::kSectionMeaning), {"Sens " + number}});
    paragraphs.push_back({engine::CardKey(number, engine::kSectionAdvice), {"Conseil " + number}});
  }
  return paragraphs;
}

ScratchDirectory::ScratchDirectory() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vp-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  path_ = pattern;
  std::filesystem::current_path(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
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
  if (const char* previous = getenv(name_.c_str())) previous_ = previous;
  setVariable(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() {
  setVariable(name_, previous_ ? previous_->c_str() : nullptr);
}

}  // namespace testsupport
