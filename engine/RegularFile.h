#pragma once
// A file opened for reading only when it is a regular file. It is opened without blocking and
// checked before anything is read, so that a FIFO, a device or a socket bearing its name is
// refused at once instead of waiting for a writer or reading without end; the checked descriptor
// is then the only one read, so that no second open can meet something else.

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

class RegularFile {
 public:
  enum class Status {
    Open,
    CannotOpen,  // no such file, or no right to read it
    NotRegular,  // a directory, FIFO, device or socket
  };

  explicit RegularFile(const std::filesystem::path& file);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  Status status() const { return status_; }
  bool isOpen() const { return status_ == Status::Open; }
  // The file's length in bytes when it was opened; 0 when it is not open.
  std::uint64_t size() const { return size_; }
  // What the name held, as stat's st_mode gives it (its kind and rights); 0 when it could not
  // be opened.
  std::uint32_t mode() const { return mode_; }
  // The errno of the failed open when it CannotOpen; 0 otherwise.
  int openError() const { return openError_; }
  // Fills `bytes` from byte `offset` on; false when they cannot all be read.
  bool read(std::uint64_t offset, std::span<char> bytes) const;

 private:
  int fd_ = -1;
  Status status_ = Status::CannotOpen;
  std::uint64_t size_ = 0;
  std::uint32_t mode_ = 0;
  int openError_ = 0;
};

}  // namespace engine
