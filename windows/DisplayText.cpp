#include "windows/DisplayText.h"

namespace windows {

QString displayText(const std::string& reading) {
  return QString::fromStdString(reading).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace windows
