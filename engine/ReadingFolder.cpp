#include "engine/ReadingFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kNamePrefix = "valpernoise-";
constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// A name that mkdtemp gives a reading folder: the prefix and six letters or digits.
bool isReadingFolderName(std::string_view name) {
  return name.size() == kNamePrefix.size() + 6 && name.starts_with(kNamePrefix) &&
         std::all_of(name.begin() + kNamePrefix.size(), name.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
         });
}

bool isRegularFile(int folder, const dirent64& entry) {
  if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_REG;
  struct stat file {};
  return ::fstatat(folder, entry.d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode);
}

// Removes the plain files in `folder` (its reading files and its mark), then the folder `name` in
// `parent` if nothing else is left in it. System calls alone, so that a hasty ending can run it.
void removeFolder(int parent, int folder, const char* name) {
  alignas(dirent64) std::array<char, 4096> entries;
  ::lseek(folder, 0, SEEK_SET);
  ssize_t length;
  while ((length = ::getdents64(folder, entries.data(), entries.size())) > 0) {
    for (ssize_t at = 0; at < length;) {
      const auto* entry = reinterpret_cast<const dirent64*>(entries.data() + at);
      at += entry->d_reclen;
      if (isRegularFile(folder, *entry)) ::unlinkat(folder, entry->d_name, 0);
    }
  }
  ::unlinkat(parent, name, AT_REMOVEDIR);
}

bool stillLinked(int file) {
  struct stat status {};
  return ::fstat(file, &status) == 0 && status.st_nlink > 0;
}

// The folders alive, for removeReadingFoldersInHaste. A slot is filled before it is made live and
// taken by one side only: the folder's destructor or the hasty ending.
enum SlotState { kFree, kFilling, kLive, kTakenInHaste };
struct Slot {
  std::atomic<int> state{kFree};
  int parent = -1;
  int folder = -1;
  std::array<char, 32> name{};
};
std::array<Slot, 8> liveFolders;

int takeSlot(int parent, int folder, const std::string& name) {
  if (name.size() >= Slot().name.size()) return -1;
  for (std::size_t i = 0; i < liveFolders.size(); ++i) {
    Slot& slot = liveFolders[i];
    int expected = kFree;
    if (slot.state.compare_exchange_strong(expected, kFilling)) {
      slot.parent = parent;
      slot.folder = folder;
      std::memcpy(slot.name.data(), name.c_str(), name.size() + 1);
      slot.state.store(kLive);
      return static_cast<int>(i);
    }
  }
  return -1;  // more folders than slots: only the destructor removes this one
}

// Removes the folder `name` in `parent` when it is a leftover (removeLeftoverReadingFolders).
void removeIfLeftOver(int parent, const char* name) {
  const int folder = ::openat(parent, name, kOpenFolder);
  if (folder < 0) return;  // a symbolic link, not a folder, or not this user's to open
  struct stat status {};
  if (::fstat(folder, &status) == 0 && status.st_uid == ::geteuid() &&
      (status.st_mode & 07777) == 0700) {
    const int mark =
        ::openat(folder, kReadingFolderMark, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (mark < 0) {
      // Made before folders were marked: its run may still be writing in it.
      if (errno == ENOENT) ::unlinkat(parent, name, AT_REMOVEDIR);
    } else {
      struct stat markStatus {};
      if (::fstat(mark, &markStatus) == 0 && S_ISREG(markStatus.st_mode) &&
          ::flock(mark, LOCK_EX | LOCK_NB) == 0) {
        removeFolder(parent, folder, name);
      }
      ::close(mark);
    }
  }
  ::close(folder);
}

}  // namespace

std::unique_ptr<ReadingFolder> ReadingFolder::make(const std::filesystem::path& parent) {
  const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return nullptr;
  // A run starting at the same time may take a new folder for a leftover between its making and
  // its marking, and remove it: then another one is made.
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string path = (parent / kNamePrefix).string() + "XXXXXX";
    if (!mkdtemp(path.data())) break;
    const std::string name = std::filesystem::path(path).filename();
    const int folder = ::openat(parentFd, name.c_str(), kOpenFolder);
    const int mark = folder < 0
                         ? -1
                         : ::openat(folder, kReadingFolderMark,
                                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (mark >= 0 && ::flock(mark, LOCK_EX | LOCK_NB) == 0 && stillLinked(mark)) {
      return std::unique_ptr<ReadingFolder>(new ReadingFolder(path, parentFd, folder, mark));
    }
    if (mark >= 0) ::close(mark);
    if (folder >= 0) ::close(folder);
    ::unlinkat(parentFd, name.c_str(), AT_REMOVEDIR);  // when it is still there, empty
  }
  ::close(parentFd);
  return nullptr;
}

ReadingFolder::ReadingFolder(std::filesystem::path path, int parent, int folder, int mark)
    : path_(std::move(path)),
      parent_(parent),
      folder_(folder),
      mark_(mark),
      slot_(takeSlot(parent, folder, path_.filename())) {}

ReadingFolder::~ReadingFolder() {
  int live = kLive;
  const bool mine = slot_ < 0 || liveFolders[slot_].state.compare_exchange_strong(live, kFree);
  removeFolder(parent_, folder_, path_.filename().c_str());
  // Taken in haste, the descriptors are still in use by the ending, which ends the process.
  if (!mine) return;
  ::close(mark_);
  ::close(folder_);
  ::close(parent_);
}

void removeLeftoverReadingFolders(const std::filesystem::path& parent) {
  const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return;
  std::vector<std::string> names;
  const int listed = ::dup(parentFd);
  if (DIR* listing = listed < 0 ? nullptr : ::fdopendir(listed)) {
    while (const dirent* entry = ::readdir(listing)) {
      if (isReadingFolderName(entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(listing);
  } else if (listed >= 0) {
    ::close(listed);
  }
  for (const std::string& name : names) removeIfLeftOver(parentFd, name.c_str());
  ::close(parentFd);
}

void removeReadingFoldersInHaste() {
  for (Slot& slot : liveFolders) {
    int live = kLive;
    if (slot.state.compare_exchange_strong(live, kTakenInHaste)) {
      removeFolder(slot.parent, slot.folder, slot.name.data());
    }
  }
}

}  // namespace engine
