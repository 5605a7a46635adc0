/*
 * Turns a reading's line breaks into line feeds, then decodes its UTF-8.
 */
#include "windows/DisplayText.h"

#include "engine/LineBreaks.h"

namespace windows {

QString displayText(std::string_view reading) {
  return toQString(engine::withLineFeeds(reading));
}

}  // namespace windows
