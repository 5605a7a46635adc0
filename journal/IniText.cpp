#include "journal/IniText.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace journal {

namespace {

struct Line {
  qsizetype begin, end;  // the line's bytes, its end of line ("\n" or "\r\n") excluded
  qsizetype next;        // where the next line begins
  QByteArray section;    // the section it lies in, or the one it opens
  QByteArray name;       // for a "name=value" line
  QByteArray value;
  bool blank = true;
};

std::vector<Line> linesOf(const QByteArray& text) {
  std::vector<Line> lines;
  QByteArray section = "General";
  for (qsizetype begin = 0; begin < text.size();) {
    qsizetype next = text.indexOf('\n', begin);
    if (next < 0) next = text.size();
    const qsizetype end = next > begin && text[next - 1] == '\r' ? next - 1 : next;
    const QByteArray content = text.mid(begin, end - begin).trimmed();
    if (content.startsWith('[') && content.endsWith(']')) {
      section = content.mid(1, content.size() - 2).trimmed();
    }
    Line line{begin, end, std::min(next + 1, text.size()), section, {}, {}, content.isEmpty()};
    const bool note = content.startsWith('[') || content.startsWith(';') || content.startsWith('#');
    if (const qsizetype equals = content.indexOf('='); !note && equals > 0) {
      line.name = content.left(equals).trimmed();
      line.value = content.mid(equals + 1).trimmed();
    }
    lines.push_back(line);
    begin = next + 1;
  }
  return lines;
}

// "journal/keep" as its section and name.
std::pair<QByteArray, QByteArray> split(const QString& key) {
  const qsizetype slash = key.lastIndexOf(u'/');
  if (slash < 0) return {"General", key.toUtf8()};
  return {key.left(slash).toUtf8(), key.mid(slash + 1).toUtf8()};
}

QString unquoted(const QByteArray& value) {
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
    return QString::fromUtf8(value.mid(1, value.size() - 2));
  }
  return QString::fromUtf8(value);
}

}  // namespace

std::optional<QString> iniValue(const QByteArray& text, const QString& key) {
  const auto [section, name] = split(key);
  std::optional<QString> value;
  for (const Line& line : linesOf(text)) {
    if (line.section == section && line.name == name) value = unquoted(line.value);
  }
  return value;
}

QByteArray withIniValue(const QByteArray& text, const QString& key, const QString& value) {
  const auto [section, name] = split(key);
  const QByteArray keyLine = name + '=' + value.toUtf8();
  std::optional<Line> last;  // the key's last line
  std::optional<Line> end;   // the section's last line that is not blank
  for (const Line& line : linesOf(text)) {
    if (line.section != section) continue;
    if (line.name == name) last = line;
    if (!line.blank) end = line;
  }
  if (last) return text.left(last->begin) + keyLine + text.mid(last->end);
  if (end) {
    // After that line, ended as it is; a last line without an end gets one.
    const QByteArray ending = text.mid(end->end, end->next - end->end);
    if (!ending.endsWith('\n')) return text.left(end->next) + '\n' + keyLine + text.mid(end->next);
    return text.left(end->next) + keyLine + ending + text.mid(end->next);
  }
  QByteArray added = text;
  if (!added.isEmpty() && !added.endsWith('\n')) added += '\n';
  if (!added.isEmpty()) added += '\n';
  return added + '[' + section + "]\n" + keyLine + '\n';
}

}  // namespace journal
