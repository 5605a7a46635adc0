/*
 * Keeps the open reading in a file of a private folder, or in memory when no file could be made.
 * The choice falls in open and is held in onDisk_, which sends write, collect and release to the
 * same place. The folder is made once, when first needed, and serves all later readings of the
 * object; failures go to report_ while the reading goes on.
 */
#include "engine/ReadingFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <system_error>

namespace engine {

std::filesystem::path readingDirectoryParent(const char* runtimeDir, const char* tmpDir) {
  struct stat folder {};
  // The order matters: `folder` is read only after stat has filled it, and stat is reached only
  // with an absolute path.
  if (runtimeDir && runtimeDir[0] == '/' && ::stat(runtimeDir, &folder) == 0 &&
      S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid() &&
      ::access(runtimeDir, W_OK | X_OK) == 0) {
    return runtimeDir;
  }
  return tmpDir && *tmpDir ? tmpDir : "/tmp";
}

ReadingFile::ReadingFile(Report report) : report_(std::move(report)) {}

ReadingFile::~ReadingFile() {
  release();
}

std::filesystem::path ReadingFile::directory() {
  if (!directoryTried_) {
    // Set before the attempt, so that a failure is reported once and later readings go straight to
    // memory.
    directoryTried_ = true;
    const std::filesystem::path base =
        readingDirectoryParent(std::getenv("XDG_RUNTIME_DIR"), std::getenv("TMPDIR"));
    // The folders of runs that were killed are removed as the new one is made beside them.
    removeLeftoverReadingFolders(base);
    folder_ = ReadingFolder::make(base);
    if (!folder_) report_({ProblemKind::ReadingFolderNotMade, base.string()});
  }
  return folder_ ? folder_->path() : std::filesystem::path();
}

void ReadingFile::open(const std::string& name) {
  // Deletes the previous file and clears onDisk_, which stays false when there is no folder, so
  // that writes then go to memory_.
  release();
  const auto dir = directory();
  if (!dir.empty()) {
    // Only the file name is kept, so that a reading never leaves the private directory.
    name_ = name;
    path_ = dir / std::filesystem::path(name).filename();
    stream_.open(path_, std::ios::binary | std::ios::trunc);
    onDisk_ = stream_.is_open();
    if (onDisk_) return;
    report_({ProblemKind::ReadingFileNotMade, name, dir.string()});
  }
  memory_.open(name);
}

void ReadingFile::write(std::string_view bytes) {
  if (onDisk_) {
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } else {
    memory_.write(bytes);
  }
}

std::string ReadingFile::collect(const std::string& name) {
  // With a file open under another name the result is empty, yet the release below still deletes
  // that file.
  std::string bytes =
      onDisk_ ? (name == name_ ? readBack() : std::string()) : memory_.collect(name);
  release();
  return bytes;
}

std::string ReadingFile::readBack() {
  // Closing flushes the buffered bytes, so it must come before the reading back. A write that
  // failed earlier leaves the stream in its failed state and is reported here too.
  stream_.close();
  if (stream_.fail()) {
    report_({ProblemKind::ReadingFileCut, path_.string()});
  }
  std::ifstream in(path_, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.is_open() || in.bad()) {
    report_({ProblemKind::ReadingFileNotReread, path_.string()});
  }
  return bytes;
}

void ReadingFile::release() {
  if (onDisk_) {
    if (stream_.is_open()) stream_.close();
    std::error_code error;
    std::filesystem::remove(path_, error);
    if (error) {
      report_({ProblemKind::ReadingFileNotDeleted, path_.string()});
    }
  }
  onDisk_ = false;
  memory_ = MemoryReadings();
}

}  // namespace engine
