/*
 * Turns a reported problem into the French sentence that ProblemNotices shows in its box or writes
 * on standard error. The kind picks the sentence, and the problem's subject and detail fill its
 * places, usually between guillemets. What these two texts hold depends on the kind: a file, a
 * folder, a setting's name or a reason. A kind whose case does not return gets the general journal
 * sentence after the switch.
 */
#include "app/ProblemWording.h"

#include <QFileInfo>

#include "journal/SettingsFile.h"
#include "windows/DisplayText.h"

namespace app {

namespace {

QString quoted(const QString& text) {
  return QStringLiteral("« ") + text + QStringLiteral(" »");
}

// Takes the engine's std::string texts; the QString form above serves names already converted or
// cut down to a part of a path.
QString quoted(const std::string& text) {
  return quoted(windows::toQString(text));
}

}  // namespace

QString problemSentence(const engine::Problem& problem) {
  using engine::ProblemKind;
  // Quoted once for the many sentences that name the subject as it stands. Cases that need only a
  // part of it, or no guillemets, start again from problem.subject.
  const QString subject = quoted(problem.subject);
  // Left without guillemets because it is a reason in some kinds and a file or folder in others;
  // the cases that name a file or folder with it add them.
  const QString detail = windows::toQString(problem.detail);
  // There is no default label, so a compiler with switch warnings on can point out a new kind that
  // has no case.
  switch (problem.kind) {
    case ProblemKind::KnowledgeBaseMissing:
      return QStringLiteral(
                 "Le fichier %1 est absent ou illisible : les textes des lames ne peuvent pas être "
                 "affichés.")
          .arg(subject);
    case ProblemKind::KnowledgeBaseTooShort:
      return QStringLiteral("Le fichier %1 est vide ou trop court : il ne contient aucun texte.")
          .arg(subject);
    case ProblemKind::KnowledgeBaseUnreadable:
      return QStringLiteral("La lecture du fichier %1 a échoué : des textes peuvent manquer.")
          .arg(subject);
    case ProblemKind::KnowledgeBaseDamaged:
      return QStringLiteral(
                 "Le fichier %1 est endommagé : des textes peuvent manquer ou être incomplets.")
          .arg(subject);
    case ProblemKind::ReadingFolderNotMade:
      // The subject is the place where the folder was to be made, not the reading folder itself.
      return QStringLiteral(
                 "Le dossier des lectures n'a pas pu être créé dans %1 : les lectures sont "
                 "composées en mémoire.")
          .arg(subject);
    case ProblemKind::ReadingFileNotMade:
      // Both texts go into one arg() call, which fills %1 and %2 in a single pass: a percent sign
      // followed by a digit in the file name is not taken for a place to fill.
      return QStringLiteral(
                 "Le fichier de lecture %1 n'a pas pu être créé dans %2 : la lecture est composée "
                 "en mémoire.")
          .arg(subject, quoted(detail));
    case ProblemKind::ReadingFileCut:
      return QStringLiteral("Le fichier de lecture %1 n'a pas pu être écrit entièrement.")
          .arg(subject);
    case ProblemKind::ReadingFileNotReread:
      return QStringLiteral("Le fichier de lecture %1 n'a pas pu être relu.").arg(subject);
    case ProblemKind::ReadingFileNotDeleted:
      return QStringLiteral("Le fichier de lecture %1 n'a pas pu être supprimé.").arg(subject);
    case ProblemKind::CardPictureUnreadable:
      // The subject goes in without guillemets, which gives the same wording as the warning in
      // Pictures.cpp. ProblemNotices writes this kind on standard error only and opens no box for
      // it.
      return QStringLiteral("Image de carte introuvable ou illisible : %1 (%2)")
          .arg(windows::toQString(problem.subject), detail);
    case ProblemKind::JournalLocked:
      return QStringLiteral(
                 "Le journal des tirages %1 est occupé par une autre copie du jeu : les tirages "
                 "de cette séance ne sont pas gardés.")
          .arg(subject);
    case ProblemKind::JournalDamaged:
      return QStringLiteral(
                 "Le journal des tirages %1 est endommagé : les tirages de cette séance ne sont "
                 "pas gardés.")
          .arg(subject);
    case ProblemKind::JournalUnwritable:
      // The sentence speaks of the folder, while the subject is the journal file: path() drops the
      // last part, so "/home/jeu/tirages.db" gives "/home/jeu". It works on the text alone and
      // does not need the file to exist.
      return QStringLiteral(
                 "Le dossier %1 ne peut pas être écrit : les tirages de cette séance ne sont pas "
                 "gardés.")
          .arg(quoted(QFileInfo(windows::toQString(problem.subject)).path()));
    case ProblemKind::JournalDiskFull:
      return QStringLiteral(
                 "Le disque est plein : le journal des tirages %1 ne peut plus être écrit, les "
                 "tirages de cette séance ne sont plus gardés.")
          .arg(subject);
    case ProblemKind::JournalFailed:
      // Leaves the switch for the general sentence at the end, which shows the reason held in the
      // detail.
      break;
    case ProblemKind::JournalMovedAside:
      // The detail is the path of the file set aside. Only its last part is shown, so
      // "/home/jeu/ancien.db" reads "ancien.db", while the subject is given as reported.
      return QStringLiteral(
                 "Le journal des tirages %1 était endommagé : il est mis de côté sous le nom %2 et "
                 "un nouveau journal commence.")
          .arg(subject, quoted(QFileInfo(detail).fileName()));
    case ProblemKind::JournalNewer:
      return QStringLiteral(
                 "Le journal des tirages %1 vient d'une version plus récente du jeu : il est "
                 "laissé tel quel et les tirages de cette séance ne sont pas gardés.")
          .arg(subject);
    case ProblemKind::JournalReadOnly:
      return QStringLiteral(
                 "Le journal des tirages %1 est en lecture seule : il est laissé tel quel et les "
                 "tirages de cette séance ne sont pas gardés.")
          .arg(subject);
    case ProblemKind::SettingsUnreadable:
      return QStringLiteral(
                 "Le fichier de réglages %1 n'est pas un fichier ordinaire ou ne peut pas être "
                 "lu : le jeu prend ses réglages par défaut.")
          .arg(subject);
    case ProblemKind::SettingsTooLarge:
      // The limit is taken from SettingsFile so that the sentence follows it if it changes. The
      // division is a whole one: a limit of 65536 bytes would read 64, and a limit between two
      // multiples of 1024 would be rounded down.
      return QStringLiteral(
                 "Le fichier de réglages %1 est trop grand (plus de %2 Kio) : il est ignoré et "
                 "laissé tel quel, le jeu prend ses réglages par défaut.")
          .arg(subject)
          .arg(journal::SettingsFile::kLargestSize / 1024);
    case ProblemKind::SettingsValueBad:
      // The subject is the name of the setting here and the detail is the file, unlike the other
      // settings kinds, where the subject is the file.
      return QStringLiteral(
                 "Le réglage %1 du fichier %2 a une valeur illisible : le jeu prend sa valeur "
                 "par défaut.")
          .arg(subject, quoted(detail));
    case ProblemKind::SettingsUnwritable:
      return QStringLiteral(
                 "Le fichier de réglages %1 ne peut pas être écrit : le réglage choisi vaut pour "
                 "cette séance seulement.")
          .arg(subject);
  }
  // Reached by JournalFailed, and by any value that matches no case, so the function returns a
  // sentence whatever the kind.
  return QStringLiteral(
             "Le journal des tirages %1 ne peut pas être écrit (%2) : les tirages de cette séance "
             "ne sont pas gardés.")
      .arg(subject, detail);
}

}  // namespace app
