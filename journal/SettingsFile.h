#pragma once
// The player's settings: $XDG_CONFIG_HOME/valpernoise/valpernoise.conf (~/.config when
// XDG_CONFIG_HOME is not set), an INI file of "[section]" lines and "name=value" lines, as Qt's
// settings class wrote it in earlier versions of the game. Keys are "section/name"
// ("journal/keep"). The file is read anew at each use; only a regular file of at most
// kLargestSize bytes is read, opened without blocking and checked before any read, so that a FIFO
// or a device never holds the game. Writing changes only the line of the key written and keeps
// every other line and comment; it goes to a private temporary file beside the settings, renamed
// over them. A file that cannot be read, a file too large (never written either) and a value that
// cannot be read are each told once (tellProblemsTo), and the default is used.

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "engine/Problem.h"

namespace journal {

QString defaultSettingsFile();

class SettingsFile {
 public:
  // Larger than any settings the game writes by far; a larger file is not the game's.
  static constexpr qint64 kLargestSize = 64 * 1024;

  explicit SettingsFile(QString file = defaultSettingsFile());

  // The value of `key`, or `fallback` when the file or the key is absent or the value unreadable.
  // A boolean is "true" or "false" (or "1", "0"); an integer is decimal.
  bool boolean(const QString& key, bool fallback) const;
  int integer(const QString& key, int fallback) const;
  // An integer that must be one of `allowed`: any other is told as a value that cannot be read.
  int oneOf(const QString& key, std::span<const int> allowed, int fallback) const;
  // A text as it is written, the fallback when the file or the key is absent.
  QString string(const QString& key, const QString& fallback = {}) const;

  // Keeps `value` for `key`; false, told, when the file cannot be written.
  bool setBoolean(const QString& key, bool value) const;
  bool setInteger(const QString& key, int value) const;
  // Keeps every key with its text at once, in one writing of the file.
  bool setStrings(std::initializer_list<std::pair<QString, QString>> values) const;

  const QString& file() const { return file_; }

  // Where the problems of the settings go from now on; those met before are told at this call.
  // Each problem is told once a run; an empty `report` holds them back again.
  static void tellProblemsTo(std::function<void(const engine::Problem&)> report);

 private:
  // The text of `key` as the file holds it, unquoted; none when absent or not read.
  std::optional<QString> text(const QString& key) const;
  bool write(std::initializer_list<std::pair<QString, QString>> values) const;
  void tellBadValue(const QString& key) const;

  QString file_;
};

}  // namespace journal
