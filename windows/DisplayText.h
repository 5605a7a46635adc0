#pragma once
// Texts of the program (UTF-8) as the controls show them.

#include <QString>
#include <string_view>

namespace windows {

// UTF-8 text as a QString.
inline QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A composed reading (UTF-8, CR LF line breaks) as a text control shows it.
QString displayText(std::string_view reading);

}  // namespace windows
