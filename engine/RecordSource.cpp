#include "engine/RecordSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

namespace {

class FileRecords : public RecordSource {
 public:
  FileRecords(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileRecords() override { ::close(fd_); }
  FileRecords(const FileRecords&) = delete;
  FileRecords& operator=(const FileRecords&) = delete;

  std::uint64_t size() const override { return size_; }
  bool read(std::uint64_t offset, std::span<char> bytes) const override {
    return ::pread(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
           static_cast<ssize_t>(bytes.size());
  }

 private:
  int fd_;
  std::uint64_t size_;
};

}  // namespace

std::unique_ptr<RecordSource> openKnowledgeBaseFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileRecords>(fd, static_cast<std::uint64_t>(info.st_size));
}

bool MemoryRecords::read(std::uint64_t offset, std::span<char> bytes) const {
  if (offset > bytes_.size() || bytes_.size() - offset < bytes.size()) return false;
  std::copy_n(bytes_.data() + offset, bytes.size(), bytes.data());
  return true;
}

}  // namespace engine
