// The settings file's text (journal/IniText.h) on any bytes: reading never fails, and writing a
// key gives that key the value written while every other key keeps the value it had.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz/Require.h"
#include "journal/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::array<QString, 5> keys{QStringLiteral("journal/keep"), QStringLiteral("text/sizeStep"),
                                    QStringLiteral("display/gameSize"), QStringLiteral("keep"),
                                    QStringLiteral("text/keep")};
  if (size < 1) return 0;
  // The first byte chooses the key written and its value; the rest is the file.
  const QString& written = keys[data[0] % keys.size()];
  const QString value = QString::number(data[0] * 7 - 900);
  const QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  const QByteArray updated = journal::withIniValue(text, written, value);
  require(journal::iniValue(updated, written) == value, "the key written holds its value");
  for (const QString& key : keys) {
    if (key == written) continue;
    require(journal::iniValue(updated, key) == journal::iniValue(text, key),
            "every other key keeps its value");
  }
  require(journal::withIniValue(updated, written, value) == updated,
          "writing again changes nothing");
  return 0;
}
