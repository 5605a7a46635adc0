#include "tools/kvr/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "engine/RegularFile.h"
#include "tools/kvr/CommandLine.h"

namespace kvr {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
  throw Failure{kError, path + ": " + reason};
}

[[noreturn]] void failWithErrno(const std::string& path, const std::string& what) {
  fail(path, what + std::strerror(errno));
}

// What a file that is not a regular file is, as a message says it.
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "of an unknown kind";
}

std::string sizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = 1 << 20;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB"
                           : std::to_string(bytes) + " bytes";
}

[[noreturn]] void failTooLarge(const std::string& path, std::uint64_t limit) {
  fail(path, "is larger than the " + sizeText(limit) + " that kvr reads");
}

// A file descriptor, closed when the object goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  // Closes it now, for the error that close may tell.
  int close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// The mode of the file at `path` when there is one (a symbolic link not followed); fails unless it
// is a regular file.
std::optional<mode_t> requireReplaceable(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;
    failWithErrno(path, "cannot be written: ");
  }
  if (!S_ISREG(info.st_mode)) {
    fail(path, "is " + kindOf(info.st_mode) + ", not a regular file: left as it was");
  }
  return info.st_mode;
}

// A file made for this run only beside `target`, under a name that nothing had, never through a
// symbolic link; removed when the object goes unless it was renamed.
class Temporary {
 public:
  explicit Temporary(const std::string& target) : target_(target) {
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = target + ".";
      for (int i = 0; i < 8; ++i) name += kLetters[letter(random)];
      name += ".part";
      const int fd =
          ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (fd >= 0) {
        name_ = std::move(name);
        fd_.emplace(fd);
        return;
      }
      if (errno != EEXIST) break;
    }
    failWithErrno(target_, "cannot be written: ");
  }
  ~Temporary() {
    fd_.reset();
    if (!name_.empty()) ::unlink(name_.c_str());
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  void setMode(mode_t mode) {
    if (::fchmod(fd_->get(), mode & 0777) != 0) failWithErrno(target_, "cannot be written: ");
  }

  void write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_->get(), bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) failWithErrno(target_, "cannot be written: ");
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd_->get()) != 0 || fd_->close() != 0) {
      failWithErrno(target_, "cannot be written: ");
    }
  }

  // Puts the written file in the target's place.
  void rename() {
    if (::rename(name_.c_str(), target_.c_str()) != 0) {
      failWithErrno(target_, "cannot be written: ");
    }
    name_.clear();
  }

 private:
  std::string target_;
  std::string name_;  // empty once renamed
  std::optional<Descriptor> fd_;
};

}  // namespace

std::string readFile(const std::string& path, std::uint64_t limit) {
  const engine::RegularFile file(path);
  if (file.status() == engine::RegularFile::Status::CannotOpen) {
    errno = file.openError();
    failWithErrno(path, "");
  }
  if (!file.isOpen()) fail(path, "is " + kindOf(file.mode()) + ", not a regular file");
  if (file.size() > limit) failTooLarge(path, limit);
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  if (!file.read(0, bytes)) fail(path, "cannot be read: it ended before its length or failed");
  return bytes;
}

void replaceFile(const std::string& path, std::string_view bytes) {
  const std::optional<mode_t> mode = requireReplaceable(path);
  Temporary temporary(path);
  if (mode) temporary.setMode(*mode);
  temporary.write(bytes);
  requireReplaceable(path);  // again, just before: the target may have changed meanwhile
  temporary.rename();
}

}  // namespace kvr
