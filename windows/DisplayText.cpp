#include "windows/DisplayText.h"

namespace windows {

QString displayText(std::string_view reading) {
  return toQString(reading).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace windows
