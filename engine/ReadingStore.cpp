/*
 * Holds the open reading's bytes in a string; name_ is set only between open and collect.
 */
#include "engine/ReadingStore.h"

namespace engine {

void MemoryReadings::open(const std::string& name) {
  name_ = name;
  bytes_.clear();
}

void MemoryReadings::write(std::string_view bytes) {
  if (name_) bytes_ += bytes;
}

std::string MemoryReadings::collect(const std::string& name) {
  std::string bytes;
  // An unset name_ equals no string.
  if (name_ == name) bytes.swap(bytes_);
  name_.reset();
  bytes_.clear();
  return bytes;
}

}  // namespace engine
