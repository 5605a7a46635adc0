/*
 * Serves the bytes of a knowledge base from a file or from memory through one interface, so that a
 * lookup reads both the same way.
 */
#include "engine/RecordSource.h"

#include <algorithm>

#include "engine/RegularFile.h"

namespace engine {

namespace {

class FileRecords : public RecordSource {
 public:
  explicit FileRecords(const std::filesystem::path& file) : file_(file) {}

  bool isOpen() const { return file_.isOpen(); }
  std::uint64_t size() const override { return file_.size(); }
  bool read(std::uint64_t offset, std::span<char> bytes) const override {
    return file_.read(offset, bytes);
  }

 private:
  RegularFile file_;
};

}  // namespace

std::unique_ptr<RecordSource> openKnowledgeBaseFile(const std::filesystem::path& file) {
  auto records = std::make_unique<FileRecords>(file);
  if (!records->isOpen()) return nullptr;
  return records;
}

bool MemoryRecords::read(std::uint64_t offset, std::span<char> bytes) const {
  // The offset is checked first because the unsigned subtraction would wrap. Of 174 bytes, offset
  // 87 leaves 87, so a span of 88 is refused and left untouched.
  if (offset > bytes_.size() || bytes_.size() - offset < bytes.size()) return false;
  std::copy_n(bytes_.data() + offset, bytes.size(), bytes.data());
  return true;
}

}  // namespace engine
