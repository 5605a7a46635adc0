/*
 * Reads and changes the settings without keeping their values between calls. A getter goes through
 * text, which reads the whole file and picks one value; a setter goes through write, which edits
 * the bytes read and replaces the file only when something is to change. Problems met on the way
 * go to one Teller shared by the whole process, which tells each once, or holds it until
 * tellProblemsTo brings a listener.
 */
#include "journal/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "engine/RegularFile.h"
#include "journal/IniText.h"
#include "journal/JournalFile.h"

namespace journal {

namespace {

using engine::Problem;
using engine::ProblemKind;

// The problems of the settings, each told once, held back until someone listens.
struct Teller {
  std::mutex mutex;
  std::function<void(const Problem&)> report;
  // Filled only while `report` is empty, and handed over in the order met.
  std::vector<Problem> waiting;
  // Kind, subject and detail together make a problem, so bad values under two keys are two
  // problems. Nothing is taken out again, which is what keeps a problem from being told twice in a
  // run.
  std::set<std::tuple<ProblemKind, std::string, std::string>> told;
};

// Built at the first call, so a setting read while other static objects are still being set up
// finds it ready.
Teller& teller() {
  static Teller shared;
  return shared;
}

void tell(const Problem& problem) {
  Teller& t = teller();
  // The listener is copied under the lock and called after it is released: one that itself reads a
  // setting may come back here, and locking the mutex again on the same thread would hang.
  std::function<void(const Problem&)> report;
  {
    const std::lock_guard lock(t.mutex);
    // Noted before looking for a listener, so a problem met again while it waits is not queued
    // twice.
    if (!t.told.emplace(problem.kind, problem.subject, problem.detail).second) return;
    if (!t.report) {
      t.waiting.push_back(problem);
      return;
    }
    report = t.report;
  }
  report(problem);
}

void tell(ProblemKind kind, const QString& file) {
  tell({kind, file.toStdString()});
}

// Absent is kept apart from the two failures: it is not told, and write may then create the file,
// while Unreadable and TooLarge forbid writing.
enum class Reading { Absent, Read, Unreadable, TooLarge };

// `bytes` is empty unless `reading` is Read.
struct Contents {
  Reading reading;
  QByteArray bytes = {};
};

// The file's bytes when it is a regular file of at most kLargestSize bytes (RegularFile: a FIFO
// or a device is refused before anything is read).
Contents readSettings(const QString& file) {
  const engine::RegularFile opened(QFile::encodeName(file).toStdString());
  Contents contents{Reading::Read};
  if (opened.status() == engine::RegularFile::Status::CannotOpen) {
    contents.reading = opened.openError() == ENOENT ? Reading::Absent : Reading::Unreadable;
  } else if (!opened.isOpen()) {
    // Something was there but was not accepted as a regular file.
    contents.reading = Reading::Unreadable;
  } else if (opened.size() > static_cast<std::uint64_t>(SettingsFile::kLargestSize)) {
    // The size is checked before the buffer is made, so a huge file costs no memory.
    contents.reading = Reading::TooLarge;
  } else {
    contents.bytes.resize(static_cast<qsizetype>(opened.size()));
    if (!opened.read(0, {contents.bytes.data(), opened.size()})) {
      contents.reading = Reading::Unreadable;
    }
  }
  if (contents.reading == Reading::Unreadable) tell(ProblemKind::SettingsUnreadable, file);
  if (contents.reading == Reading::TooLarge) tell(ProblemKind::SettingsTooLarge, file);
  // Drops what a failed read may have left in the buffer.
  if (contents.reading != Reading::Read) contents.bytes.clear();
  return contents;
}

// Makes `folder` and the folders above it that are missing, each private.
bool makeFolder(const QString& folder) {
  // The recursion climbs to the first folder that exists, then makes the missing ones on the way
  // back down. The root is its own parent, which ends the climb there at the latest.
  if (QFileInfo(folder).isDir()) return true;
  const QString parent = QFileInfo(folder).path();
  if (parent != folder && !makeFolder(parent)) return false;
  // EEXIST counts as success because another program may have made the folder since the look
  // above.
  return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

bool writeAll(int descriptor, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::write(descriptor, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    // A signal that interrupts the write is no fault, and the same bytes are tried again. A write
    // may also take only part of them, hence the loop.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += wrote;
  }
  return true;
}

// Writes `bytes` into a new private file beside `file` and renames it over `file`. A settings
// file that is a link is written where the link points, and keeps its mode.
bool replaceFile(const QString& file, const QByteArray& bytes) {
  const QFileInfo info(file);
  const QString target = info.isSymLink() ? info.symLinkTarget() : file;
  if (!makeFolder(QFileInfo(target).absolutePath())) return false;
  const QByteArray path = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(path.constData(), &existing) == 0;
  // A file the player made read-only is left as it is, even by root.
  if (exists && madeReadOnly(QString::fromLocal8Bit(path))) return false;
  // The new file lies in the target's folder because rename works only within one file system.
  // mkostemp replaces the six X in place, so `temporary` then holds the real name, and makes the
  // file with mode 0600.
  QByteArray temporary = path + ".XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  bool written = writeAll(descriptor, bytes);
  // The mask keeps the permission bits and drops the file type that st_mode also carries. With no
  // earlier file, the mode stays 0600.
  if (written && exists) written = ::fchmod(descriptor, existing.st_mode & 07777) == 0;
  // The bytes must be on the disk before the rename, or a power cut could leave the name on an
  // empty file. Here and below the call stands before `written`, so that the descriptor is closed
  // even after a fault.
  written = ::fsync(descriptor) == 0 && written;
  written = ::close(descriptor) == 0 && written;
  // The rename swaps the files in one step: a reader sees the old settings or the new, never half
  // of them.
  if (written && ::rename(temporary.constData(), path.constData()) == 0) return true;
  ::unlink(temporary.constData());
  return false;
}

// `text` as a decimal integer, whole.
std::optional<int> decimal(const QString& text) {
  const QByteArray digits = text.toLatin1();
  int number = 0;
  // Stops at the first character that is no digit, so "12px" fails the test on `end`. "-5" is
  // read; "+5", " 5" and a number too large for an int are refused.
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
  if (error != std::errc() || end != digits.end() || digits.isEmpty()) return std::nullopt;
  return number;
}

}  // namespace

QString defaultSettingsFile() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
  if (config.isEmpty() || QDir::isRelativePath(config)) {
    config = QDir::homePath() + QStringLiteral("/.config");
  }
  return config + QStringLiteral("/valpernoise/valpernoise.conf");
}

SettingsFile::SettingsFile(QString file) : file_(std::move(file)) {}

// A missing key gives the fallback silently; a word other than the four known, whatever its case,
// gives it too but is told.
bool SettingsFile::boolean(const QString& key, bool fallback) const {
  const std::optional<QString> value = text(key);
  if (!value) return fallback;
  const QString word = value->toLower();
  if (word == u"true" || word == u"1") return true;
  if (word == u"false" || word == u"0") return false;
  tellBadValue(key);
  return fallback;
}

int SettingsFile::integer(const QString& key, int fallback) const {
  const std::optional<QString> value = text(key);
  if (!value) return fallback;
  if (const std::optional<int> number = decimal(*value)) return *number;
  tellBadValue(key);
  return fallback;
}

int SettingsFile::oneOf(const QString& key, std::span<const int> allowed, int fallback) const {
  const std::optional<QString> value = text(key);
  if (!value) return fallback;
  const std::optional<int> number = decimal(*value);
  // With 1, 2 and 4 allowed, "3" and "abc" are both told as bad values and give the fallback.
  if (number && std::find(allowed.begin(), allowed.end(), *number) != allowed.end()) return *number;
  tellBadValue(key);
  return fallback;
}

QString SettingsFile::string(const QString& key, const QString& fallback) const {
  return text(key).value_or(fallback);
}

bool SettingsFile::setBoolean(const QString& key, bool value) const {
  return write({{key, value ? QStringLiteral("true") : QStringLiteral("false")}});
}

bool SettingsFile::setInteger(const QString& key, int value) const {
  return write({{key, QString::number(value)}});
}

bool SettingsFile::setStrings(std::initializer_list<std::pair<QString, QString>> values) const {
  return write(values);
}

void SettingsFile::tellProblemsTo(std::function<void(const engine::Problem&)> report) {
  Teller& t = teller();
  std::vector<Problem> waiting;
  {
    const std::lock_guard lock(t.mutex);
    t.report = std::move(report);
    // Swapping empties the queue, so a later call does not tell these again. With an empty
    // `report` they stay where they are.
    if (t.report) waiting.swap(t.waiting);
  }
  for (const Problem& problem : waiting) t.report(problem);
}

// An absent file, a failed read and an absent key look alike to the getters; readSettings has
// already told the failures.
std::optional<QString> SettingsFile::text(const QString& key) const {
  const Contents contents = readSettings(file_);
  if (contents.reading != Reading::Read) return std::nullopt;
  return iniValue(contents.bytes, key);
}

bool SettingsFile::write(std::initializer_list<std::pair<QString, QString>> values) const {
  // A file that cannot be read, or is too large to be the game's, is never written.
  const Contents contents = readSettings(file_);
  if (contents.reading == Reading::Unreadable || contents.reading == Reading::TooLarge) {
    return false;
  }
  QByteArray updated = contents.bytes;
  // Each change is applied to the result of the one before, and the file is replaced once, so the
  // values are kept together or not at all.
  for (const auto& [key, value] : values) updated = withIniValue(updated, key, value);
  // Keeping a value the file already has writes nothing, and succeeds even on a read-only file. An
  // absent file goes on to be created.
  if (contents.reading == Reading::Read && updated == contents.bytes) return true;
  if (replaceFile(file_, updated)) return true;
  tell(ProblemKind::SettingsUnwritable, file_);
  return false;
}

void SettingsFile::tellBadValue(const QString& key) const {
  // The key is the subject and the file the detail, so each bad key is told on its own.
  tell({ProblemKind::SettingsValueBad, key.toStdString(), file_.toStdString()});
}

}  // namespace journal
