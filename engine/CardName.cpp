#include "engine/CardName.h"

namespace engine {

namespace {

constexpr std::string_view kNameEnd = " — ";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string cardNameIn(std::string_view section) {
  // The collected section may begin with a line break (a record starting a new line).
  const auto start = section.find_first_not_of("\r\n");
  if (start == std::string_view::npos) return {};
  section.remove_prefix(start);
  const std::string_view line = section.substr(0, section.find("\r\n"));
  const auto end = line.find(kNameEnd);
  if (end == std::string_view::npos) return {};
  return std::string(trimmed(line.substr(0, end)));
}

}  // namespace engine
