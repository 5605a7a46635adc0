#pragma once
// Where a reading is composed between its opening and its collection: the run's reading files
// (ReadingFile.h), or memory (MemoryReadings, which tests also give to the engine).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ReadingStore {
 public:
  virtual ~ReadingStore() = default;

  // Starts a new, empty reading under `name`; a reading still open is released first.
  virtual void open(const std::string& name) = 0;
  // Appends bytes to the open reading; with none open they have nowhere to go and are dropped.
  virtual void write(std::string_view bytes) = 0;
  // Ends the reading opened under `name` and gives back its bytes. With no reading open under
  // that name there is nothing to read: the result is empty and any other open reading is
  // released.
  virtual std::string collect(const std::string& name) = 0;
  // The folder that holds the readings as files; empty when they are composed in memory.
  virtual std::filesystem::path directory() = 0;
};

class MemoryReadings : public ReadingStore {
 public:
  void open(const std::string& name) override;
  void write(std::string_view bytes) override;
  std::string collect(const std::string& name) override;
  std::filesystem::path directory() override { return {}; }

 private:
  std::optional<std::string> name_;  // of the open reading
  std::string bytes_;
};

}  // namespace engine
