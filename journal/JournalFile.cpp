/*
 * Works out the journal's path, a free name to set a damaged file aside under, and whether writing
 * has been taken away from the file.
 */
#include "journal/JournalFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace journal {

QString defaultJournalFile() {
  QString data = qEnvironmentVariable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  if (data.isEmpty() || QDir::isRelativePath(data)) {
    data = QDir::homePath() + QStringLiteral("/.local/share");
  }
  return data + QStringLiteral("/valpernoise/journal.sqlite");
}

QString damagedName(const QString& file, const QDateTime& when) {
  const QString base =
      file + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString name = base;
  for (int n = 2; QFile::exists(name); ++n) name = base + QStringLiteral("-%1").arg(n);
  return name;
}

bool madeReadOnly(const QString& file) {
  const QByteArray name = QFile::encodeName(file);
  struct stat status {};
  // A missing file, or one whose state cannot be read, is not called read-only.
  if (::stat(name.constData(), &status) != 0) return false;
  // For the owner, mode 0444 gives true and 0644 gives false.
  if (status.st_uid == ::geteuid()) return (status.st_mode & S_IWUSR) == 0;
  return ::access(name.constData(), W_OK) != 0;
}

}  // namespace journal
