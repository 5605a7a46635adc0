#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

RegularFile::RegularFile(const std::filesystem::path& file) {
  // O_NONBLOCK keeps the open of a FIFO without writer from waiting; on a regular file it changes
  // nothing, so the descriptor is read as it is.
  fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    openError_ = errno;
    return;
  }
  struct stat info {};
  const bool known = ::fstat(fd_, &info) == 0;
  if (known) mode_ = info.st_mode;
  if (!known || !S_ISREG(info.st_mode)) {
    if (known) status_ = Status::NotRegular;
    if (!known) openError_ = errno;
    ::close(fd_);
    fd_ = -1;
    return;
  }
  status_ = Status::Open;
  size_ = static_cast<std::uint64_t>(info.st_size);
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::read(std::uint64_t offset, std::span<char> bytes) const {
  if (fd_ < 0) return false;
  // A read may return less than asked (a signal, a file shortened meanwhile): go on until all is
  // read, or the file ends.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace engine
