#pragma once
// The reading file of a run: a text file written between its opening and its collection, then
// read back and deleted. Reading files live in a private directory made for the run (mode 0700)
// under their own names, never in the working directory, so a user's file of the same name is
// never touched. When that directory or the file cannot be made, the reading is composed in
// memory instead, with the same result, and the problem is reported.
//
// The private directory is made in the user's runtime folder when there is one: the system
// empties it at logout, so even a run that is killed leaves nothing in a shared folder. A killed
// run's directory is removed by the next run all the same (ReadingFolder.h).

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Problem.h"
#include "engine/ReadingFolder.h"
#include "engine/ReadingStore.h"

namespace engine {

// Where the private directory is made, given the values of XDG_RUNTIME_DIR and TMPDIR (nullptr
// when unset): the runtime folder when it is an absolute path to a folder of this user's that
// they can write in; else TMPDIR when it is set and not empty; else /tmp.
std::filesystem::path readingDirectoryParent(const char* runtimeDir, const char* tmpDir);

class ReadingFile : public ReadingStore {
 public:
  using Report = std::function<void(const Problem&)>;

  explicit ReadingFile(Report report);
  ~ReadingFile() override;  // releases the open reading; the directory goes with folder_
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;

  // The private directory, made on the first call; empty when it cannot be made.
  std::filesystem::path directory() override;

  void open(const std::string& name) override;
  void write(std::string_view bytes) override;
  std::string collect(const std::string& name) override;

 private:
  void release();
  std::string readBack();

  Report report_;
  bool directoryTried_ = false;
  std::unique_ptr<ReadingFolder> folder_;
  bool onDisk_ = false;         // the open reading is a file
  std::string name_;            // its name
  std::filesystem::path path_;  // and its path
  std::ofstream stream_;
  MemoryReadings memory_;  // the open reading when no file could be made for it
};

}  // namespace engine
