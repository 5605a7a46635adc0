/*
 * Resolves a data file's name against an ordered list of folders.
 */
#include "engine/DataFolders.h"

namespace engine {

void DataFolders::set(std::vector<std::filesystem::path> folders) {
  folders_ = std::move(folders);
}

std::filesystem::path DataFolders::find(std::string_view name) const {
  // A folder that cannot be examined counts as not holding the file.
  std::error_code ignored;
  for (const auto& folder : folders_) {
    if (std::filesystem::exists(folder / name, ignored)) return folder / name;
  }
  return folders_.empty() ? std::filesystem::path(name) : folders_.front() / name;
}

}  // namespace engine
