#pragma once
// The text of an INI file as Qt's settings class writes it: "[section]" lines, "name=value" lines,
// blank lines and comments (";" or "#" first). A key is "section/name"; a key without a section
// lies in "[General]". The last line of a key holds its value.

#include <QByteArray>
#include <QString>
#include <optional>

namespace journal {

// The value of `key` in `text`, spaces around it removed and unquoted; none when absent.
std::optional<QString> iniValue(const QByteArray& text, const QString& key);

// `text` with `value` for `key`: the key's last line replaced, or a line added at the end of its
// section, or the section added at the end; every other line kept byte for byte.
QByteArray withIniValue(const QByteArray& text, const QString& key, const QString& value);

}  // namespace journal
