/*
 * Formats times as local text and looks up game names.
 */
#include "engine/GameRecord.h"

#include <ctime>

namespace engine {

std::string_view gameName(GameKind game) {
  return describe(game).name;
}

std::string localDateTime(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  // Zero-padded fields of fixed width let localDate take the first 10 characters as the date.
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, length);
}

}  // namespace engine
