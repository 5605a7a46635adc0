// The knowledge-base lookup and the meetings on arbitrary file contents and keys.
//
// An input is: the key, up to the first "\n"; then five two-byte card numbers ("00" for a
// position without card); then the bytes of the knowledge base file. Missing parts are empty.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/Record.h"
#include "fuzz/Require.h"

namespace {

// The most one record adds to a reading: two line breaks, its text, and a line break.
constexpr std::size_t kMostPerRecord = 4 + engine::kTextSize + 2;

// One file for the whole run, rewritten for each input and removed at exit.
class ScratchFile {
 public:
  ScratchFile() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vp-fuzz-kvr-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
      std::perror("mkstemp");
      std::abort();
    }
    ::close(fd);
    path_ = pattern;
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& write(std::string_view bytes) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) std::abort();
    return path_;
  }

 private:
  std::filesystem::path path_;
};

std::string_view take(std::string_view& input, std::size_t count) {
  const std::string_view part = input.substr(0, count);
  input.remove_prefix(part.size());
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile scratch;
  std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::size_t newline = input.find('\n');
  const std::string key(take(input, newline));
  take(input, 1);
  engine::FiveCards cards;
  for (auto& card : cards) {
    card = take(input, 2);
    if (card == "00") card.clear();
  }
  const auto& file = scratch.write(input);
  const std::size_t records = input.size() / engine::kRecordSize;

  for (const auto layout : {engine::Layout::Joined, engine::Layout::LinePerRecord}) {
    std::string out;
    const auto result = engine::lookupParagraph(file, key, layout, out);
    require(result.status == (records == 0 ? engine::KnowledgeBaseStatus::TooShort
                                           : engine::KnowledgeBaseStatus::Ok),
            "status matches the file's length");
    require(result.found || out.empty(), "an absent key writes nothing");
    require(out.size() <= records * kMostPerRecord, "each record is written at most once");
  }

  const std::string meetings = engine::meetingsText(file, cards);
  // The line break, the heading and closing lines, and at most ten paragraphs.
  require(meetings.size() <= 100 + 10 * records * kMostPerRecord, "meetings stay bounded");
  return 0;
}
