#pragma once
// The private folder of a run's reading files (ReadingFile.h): `valpernoise-XXXXXX`, mode 0700,
// marked as the run's own by a lock that the run holds on the file kReadingFolderMark inside it.
// The system drops the lock when the process ends, however it ends (even killed), so a later run
// can tell the folder of a run that is gone from a live one's, and a reused process number cannot
// fool it. The folder holds nothing but the mark and reading files.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

inline constexpr const char* kReadingFolderMark = ".owner";

class ReadingFolder {
 public:
  // Makes a new marked folder in `parent`; nullptr when it cannot be made.
  static std::unique_ptr<ReadingFolder> make(const std::filesystem::path& parent);
  // Removes the folder with the reading files left in it.
  ~ReadingFolder();
  ReadingFolder(const ReadingFolder&) = delete;
  ReadingFolder& operator=(const ReadingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  ReadingFolder(std::filesystem::path path, int parent, int folder, int mark);

  std::filesystem::path path_;
  int parent_;
  int folder_;
  int mark_;  // holds the lock
  int slot_;  // in the table removeReadingFoldersInHaste reads, or -1
};

// Removes the folders in `parent` that this user's runs left behind: a marked folder whose lock is
// free, with its reading files; a folder without the mark (made before folders were marked) only
// when it is empty. Another user's folder, a live run's, a symbolic link and anything that is not a
// folder of mode 0700 are left alone, and nothing is followed through a symbolic link.
void removeLeftoverReadingFolders(const std::filesystem::path& parent);

// Removes the folders of every ReadingFolder alive, with system calls alone: for a program ending
// at once, without its destructors, from a thread of its own while the others may be anywhere.
void removeReadingFoldersInHaste();

}  // namespace engine
