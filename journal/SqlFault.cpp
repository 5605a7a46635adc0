#include "journal/SqlFault.h"

#include <QFileInfo>

namespace journal {

namespace {

// SQLite's primary result codes.
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kReadOnly = 8;
constexpr int kIoError = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCantOpen = 14;
constexpr int kNotADatabase = 26;

QString quoted(const QString& text) {
  return QStringLiteral("« ") + text + QStringLiteral(" »");
}

}  // namespace

Fault faultOf(const QSqlError& error) {
  bool number = false;
  // Extended codes carry the primary code in their low byte.
  const int code = error.nativeErrorCode().toInt(&number) & 0xFF;
  if (!number) return Fault::Other;
  switch (code) {
    case kBusy:
    case kLocked:
      return Fault::Locked;
    case kCorrupt:
    case kNotADatabase:
      return Fault::Damaged;
    case kReadOnly:
    case kCantOpen:
    case kIoError:
      return Fault::Unwritable;
    case kFull:
      return Fault::DiskFull;
    default:
      return Fault::Other;
  }
}

QString faultMessage(Fault fault, const QString& file, const QString& detail) {
  switch (fault) {
    case Fault::Locked:
      return QStringLiteral(
                 "Le journal des tirages %1 est occupé par une autre copie du jeu : les tirages "
                 "de cette séance ne sont pas gardés.")
          .arg(quoted(file));
    case Fault::Damaged:
      return QStringLiteral(
                 "Le journal des tirages %1 est endommagé : les tirages de cette séance ne sont "
                 "pas gardés.")
          .arg(quoted(file));
    case Fault::Unwritable:
      return QStringLiteral(
                 "Le dossier %1 ne peut pas être écrit : les tirages de cette séance ne sont pas "
                 "gardés.")
          .arg(quoted(QFileInfo(file).path()));
    case Fault::DiskFull:
      return QStringLiteral(
                 "Le disque est plein : le journal des tirages %1 ne peut plus être écrit, les "
                 "tirages de cette séance ne sont plus gardés.")
          .arg(quoted(file));
    case Fault::Other:
      break;
  }
  return QStringLiteral(
             "Le journal des tirages %1 ne peut pas être écrit (%2) : les tirages de cette "
             "séance ne sont pas gardés.")
      .arg(quoted(file), detail);
}

QString movedAsideMessage(const QString& file, const QString& movedTo) {
  return QStringLiteral(
             "Le journal des tirages %1 était endommagé : il est mis de côté sous le nom %2 et un "
             "nouveau journal commence.")
      .arg(quoted(file), quoted(QFileInfo(movedTo).fileName()));
}

QString newerVersionMessage(const QString& file) {
  return QStringLiteral(
             "Le journal des tirages %1 vient d'une version plus récente du jeu : il est laissé "
             "tel quel et les tirages de cette séance ne sont pas gardés.")
      .arg(quoted(file));
}

}  // namespace journal
