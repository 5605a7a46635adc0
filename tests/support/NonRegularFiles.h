#pragma once
// Files that bear a data file's name but are no regular files, as a user can leave them: a FIFO
// that no one writes to, whose opening for reading waits for a writer, and a device that reads
// without end.

#include <filesystem>

namespace testsupport {

enum class NonRegularFile {
  Fifo,    // made with mkfifo
  Device,  // a symbolic link to /dev/zero
};

// Makes `kind` at `path`, where nothing is.
void makeNonRegularFile(const std::filesystem::path& path, NonRegularFile kind);

}  // namespace testsupport
