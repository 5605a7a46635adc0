/*
 * Turns each CR LF pair into one LF; a lone CR or LF stays.
 */
#include "app/DisplayText.h"

namespace app {

QString displayText(const std::string& reading) {
  return QString::fromStdString(reading).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace app
