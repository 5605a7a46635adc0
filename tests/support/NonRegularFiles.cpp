/*
 * Makes one of two kinds of special file, throwing when the system refuses, as it does when the
 * path is already taken.
 */
#include "NonRegularFiles.h"

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace testsupport {

void makeNonRegularFile(const std::filesystem::path& path, NonRegularFile kind) {
  if (kind == NonRegularFile::Device) {
    std::filesystem::create_symlink("/dev/zero", path);
  } else if (::mkfifo(path.c_str(), 0600) != 0) {
    throw std::system_error(errno, std::generic_category(), "mkfifo " + path.string());
  }
}

}  // namespace testsupport
