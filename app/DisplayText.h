#pragma once

#include <QString>
#include <string>

namespace app {

// A composed reading (UTF-8, CR LF line breaks) as a text control shows it.
QString displayText(const std::string& reading);

}  // namespace app
