#pragma once

#include <QString>
#include <string>

namespace windows {

// A composed reading (UTF-8, CR LF line breaks) as a text control shows it.
QString displayText(const std::string& reading);

}  // namespace windows
