#pragma once
// Where a lookup reads the knowledge base: the file, opened read-only for one lookup, or bytes
// held in memory (tests and fuzzers give the engine a base without writing a file).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // The length of the base in bytes.
  virtual std::uint64_t size() const = 0;
  // Fills `bytes` from byte `offset` on; false when they cannot all be read.
  virtual bool read(std::uint64_t offset, std::span<char> bytes) const = 0;
};

// The file `file`, opened for reading only so that a missing file is never created; nullptr when
// it cannot be opened or is not a regular file (a FIFO or a device is never waited on nor read).
// Closed when the source is destroyed.
std::unique_ptr<RecordSource> openKnowledgeBaseFile(const std::filesystem::path& file);

// Bytes held by the caller, which must outlive the source.
class MemoryRecords : public RecordSource {
 public:
  explicit MemoryRecords(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  bool read(std::uint64_t offset, std::span<char> bytes) const override;

 private:
  std::string_view bytes_;
};

// How a run opens its knowledge base for each lookup, given the file's path; nullptr when there
// is none to open.
using OpenKnowledgeBase =
    std::function<std::unique_ptr<RecordSource>(const std::filesystem::path& file)>;

}  // namespace engine
