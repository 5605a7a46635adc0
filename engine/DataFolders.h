#pragma once
// Where a run finds its data files (the knowledge base and the card pictures): folders searched
// in order, the working directory alone unless start-up names others.

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class DataFolders {
 public:
  void set(std::vector<std::filesystem::path> folders);
  // The first existing `name` in the folders, else `name` in the first of them.
  std::filesystem::path find(std::string_view name) const;

 private:
  std::vector<std::filesystem::path> folders_{"."};
};

}  // namespace engine
