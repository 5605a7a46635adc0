#include "tools/kvr/Dumper.h"

#include "engine/Cp1252.h"
#include "engine/Record.h"
#include "tools/kvr/Formatting.h"

namespace kvr {

std::string dumpKnowledgeBase(std::string_view bytes) {
  std::string out;
  const std::size_t count = bytes.size() / engine::kRecordSize;
  float previous = 0;
  for (std::size_t n = 0; n < count; ++n) {
    const engine::Record r = engine::decodeRecord(bytes.data() + n * engine::kRecordSize);
    if (n == 0 || !(r.key == previous)) {  // NaN keys, equal to none, each get a header
      if (n > 0) out += '\n';
      // A key that digits cannot spell is printed as its value, which `kvr build` refuses.
      out += '[' + keyDigits(r.key).value_or(floatText(r.key)) + "]\n";
    }
    previous = r.key;
    const std::size_t end = r.text.find_last_not_of(' ');
    out += '=' + engine::cp1252ToUtf8(r.text.substr(0, end == std::string::npos ? 0 : end + 1));
    out += '\n';
  }
  return out;
}

}  // namespace kvr
