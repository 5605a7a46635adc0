#include "engine/LineBreaks.h"

namespace engine {

std::string withLineFeeds(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, kCrLf.size()) == kCrLf) continue;  // the '\n' after it stays
    result += text[i];
  }
  return result;
}

}  // namespace engine
