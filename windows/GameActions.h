#pragma once
// The actions that every window of the game offers, each made once for the whole run, so that
// the menu bars, the context menus and the keys share it and no key is claimed twice: the
// journal and its statistics, a note on the game in progress, the journal's export and import,
// the keeping of the readings, saving and printing the reading shown, the text size, the help,
// the table of keys and the "À propos". The windows' owners
// connect what each does; a window that offers the keys gets them all.

#include <QObject>

class QAction;
class QWidget;

namespace windows {

class GameActions : public QObject {
  Q_OBJECT
 public:
  // The actions of the running application, made at the first call.
  static GameActions& shared();

  QAction* journal() const { return journal_; }              // "Journal des tirages…", Ctrl+J
  QAction* statistics() const { return statistics_; }        // "Statistiques…"
  QAction* addNote() const { return addNote_; }              // "Ajouter une note…"
  QAction* exportJournal() const { return exportJournal_; }  // "Exporter le journal…"
  QAction* importJournal() const { return importJournal_; }  // "Importer un journal…"
  QAction* saveReading() const { return saveReading_; }      // "Enregistrer la lecture…", Ctrl+S
  QAction* printReading() const { return printReading_; }    // "Imprimer…", Ctrl+P
  QAction* keepReadings() const { return keepReadings_; }    // "Garder les tirages", checkable
  QAction* largerText() const { return largerText_; }        // "Agrandir le texte", Ctrl++
  QAction* smallerText() const { return smallerText_; }      // "Réduire le texte", Ctrl+−
  QAction* normalText() const { return normalText_; }        // "Taille normale du texte", Ctrl+0
  QAction* help() const { return help_; }                    // "Aide", F1
  QAction* keys() const { return keys_; }                    // "Raccourcis clavier"
  QAction* about() const { return about_; }                  // "À propos du Jeu Valpernoise"
  QAction* aboutQt() const { return aboutQt_; }              // "À propos de Qt"

  // Gives `window` the keys of the whole game: the journal, the text size and the help from
  // any window; saving and printing in every window but those that save something of their own.
  void offerKeys(QWidget* window, bool withSaving = true) const;
  // Saving and printing are offered while a reading is shown.
  void setReadingShown(bool shown) const;
  // "Ajouter une note…" is offered while the journal keeps the game in progress; `why` says, in
  // its tooltip and status tip, why it is not.
  void setNoteOffered(bool offered, const QString& why = {}) const;
  // Asks for "Ajouter une note…" to be brought up to date (setNoteOffered), as a menu that shows
  // it opens.
  void askNoteOffer() { emit noteOfferAsked(); }

 signals:
  void noteOfferAsked();

 private:
  explicit GameActions(QObject* parent);

  QAction* journal_;
  QAction* statistics_;
  QAction* addNote_;
  QAction* exportJournal_;
  QAction* importJournal_;
  QAction* saveReading_;
  QAction* printReading_;
  QAction* keepReadings_;
  QAction* largerText_;
  QAction* smallerText_;
  QAction* normalText_;
  QAction* help_;
  QAction* keys_;
  QAction* about_;
  QAction* aboutQt_;
};

}  // namespace windows
