#pragma once
// The reading file of a run: a text file written between its opening and its collection, then
// read back and deleted. Reading files live in a private directory made for the run (mode 0700)
// under their own names, never in the working directory, so a user's file of the same name is
// never touched. When that directory or the file cannot be made, the reading is composed in
// memory instead, with the same result, and the problem is reported.
//
// The private directory is made in the user's runtime folder when there is one: the system
// empties it at logout, so even a run that is killed leaves nothing in a shared folder.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where the private directory is made, given the values of XDG_RUNTIME_DIR and TMPDIR (nullptr
// when unset): the runtime folder when it is an absolute path to a folder of this user's that
// they can write in; else TMPDIR when it is set and not empty; else /tmp.
std::filesystem::path readingDirectoryParent(const char* runtimeDir, const char* tmpDir);

class ReadingFile {
 public:
  using Report = std::function<void(const std::string&)>;

  explicit ReadingFile(Report report);
  ~ReadingFile();  // releases the open reading and removes the directory
  ReadingFile(const ReadingFile&) = delete;
  ReadingFile& operator=(const ReadingFile&) = delete;

  // The private directory, made on the first call; empty when it cannot be made.
  const std::filesystem::path& directory();

  // Starts a new, empty reading under `name`; a reading still open is released first.
  void open(const std::string& name);
  // Appends bytes to the open reading; with none open they have nowhere to go and are dropped.
  void write(std::string_view bytes);
  // Closes the reading opened under `name`, reads back its bytes and deletes it. With no reading
  // open under that name there is nothing to read: the result is empty and any other open
  // reading is released.
  std::string collect(const std::string& name);

 private:
  enum class State { Closed, OnDisk, InMemory };

  void release();
  std::string readBack();

  Report report_;
  bool directoryTried_ = false;
  std::filesystem::path directory_;
  State state_ = State::Closed;
  std::string name_;            // name of the open reading
  std::filesystem::path path_;  // its file, when on disk
  std::ofstream stream_;
  std::string memory_;  // its bytes, when composed in memory
};

}  // namespace engine
