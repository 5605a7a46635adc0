// The player's note at the end of a reading's page: under "Mes notes", its paragraphs and lines
// as typed, the search's words marked in it; in the saved text and in a PDF read back with
// pdftotext; and the words a search finds in any text.

#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "Fixtures.h"
#include "GreyFaces.h"
#include "engine/GameText.h"
#include "windows/ReadingExport.h"
#include "windows/ReadingPage.h"

// Follows a player's note from the game record to the page, the saved text and the PDF, and checks
// which words a search finds. notedReading builds a small Cross carrying the note, and noteBlocks
// reads the note back from the laid out page. The tests with rows take them from their _data
// method. FoundWord lists are among the columns, hence the declaration below. The PDF test needs
// the pdftotext program.
Q_DECLARE_METATYPE(QList<windows::FoundWord>)

namespace {

// A Cross of two cards, each read in a text of its own, with `note`.
windows::Reading notedReading(const std::string& note) {
  engine::GameRecord game{engine::GameKind::Cross, "2024-05-01 14:03:27", {}, {}, {}};
  game.cards = {{1, "05", "La Santé"}, {2, "12", "Le Pont"}};
  game.texts = {{"La Dominante de votre question.", "\r\nLa Santé — souffle\r\nUn matin clair."},
                {"Désirs, Espoirs et craintes.", "\r\nLe Pont — passage\r\nTraverser."}};
  game.note = note;
  return {game, game.texts};
}

// The paragraphs of `document` under its heading "Mes notes", none when it has no such heading;
// a line break within a paragraph reads "\n".
QStringList noteBlocks(const QTextDocument& document) {
  QStringList blocks;
  bool inNote = false;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() > 0) {
      // Any heading switches this on or off, so paragraphs under a later heading of another name
      // are left out.
      inNote = block.text() == QStringLiteral("Mes notes");
      // Should the heading come twice, the paragraphs under the last one are those returned.
      if (inNote) blocks.clear();
      continue;
    }
    if (inNote && !block.text().isEmpty()) {
      // QTextDocument keeps a line break inside a paragraph as U+2028. Turned into "\n", it can be
      // compared with the note as typed.
      blocks << block.text().replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
  }
  return blocks;
}

}  // namespace

class ReadingNoteTest : public QObject {
  Q_OBJECT

 private slots:
  void noteEndsThePage_data();
  void noteEndsThePage();
  void foundWords_data();
  void foundWords();
  void savedTextEndsWithTheNote();
  void pdfCarriesTheNote();
};

void ReadingNoteTest::noteEndsThePage_data() {
  QTest::addColumn<QString>("note");
  QTest::addColumn<QStringList>("paragraphs");  // none: no section "Mes notes"
  QTest::newRow("no note") << QString() << QStringList{};
  QTest::newRow("one line") << "Une lettre reçue." << QStringList{"Une lettre reçue."};
  QTest::newRow("lines of one paragraph")
      << "Première ligne\nseconde ligne" << QStringList{"Première ligne\nseconde ligne"};
  // The second gap has a line holding a single space and several empty lines. It still parts two
  // paragraphs and adds none of its own.
  QTest::newRow("paragraphs apart")
      << "Un.\n\nDeux.\n \n\n\nTrois." << QStringList{"Un.", "Deux.", "Trois."};
  QTest::newRow("spaces kept") << "  retrait   et  espaces"
                               << QStringList{"  retrait   et  espaces"};
  // The tags must come out as typed, and so must "%1", which a later QString::arg on the page's
  // text would replace.
  QTest::newRow("markup kept as text")
      << "<b>gras</b> & %1 « fin »" << QStringList{"<b>gras</b> & %1 « fin »"};
}

void ReadingNoteTest::noteEndsThePage() {
  QFETCH(QString, note);
  QFETCH(QStringList, paragraphs);
  const std::unique_ptr<QTextDocument> document =
      windows::pageDocument(notedReading(note.toStdString()), testsupport::greyFaces());
  QCOMPARE(noteBlocks(*document), paragraphs);
  // The note comes after every text.
  if (!paragraphs.isEmpty()) {
    // The last card's text ends with "Traverser.", so the heading has to come after it.
    QVERIFY(document->toPlainText().indexOf(QStringLiteral("Traverser.")) <
            document->toPlainText().lastIndexOf(QStringLiteral("Mes notes")));
  }
}

void ReadingNoteTest::foundWords_data() {
  using windows::FoundWord;
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("search");
  QTest::addColumn<QList<FoundWord>>("found");
  // A found word is its start and its length: "Une " takes places 0 to 3, so "lettre" is {4, 6}.
  QTest::newRow("a word") << "Une lettre reçue."
                          << "lettre" << QList<FoundWord>{{4, 6}};
  // Three letters searched, six marked: the match covers the word to its end.
  QTest::newRow("the start of a word, whole") << "Une lettre reçue."
                                              << "let" << QList<FoundWord>{{4, 6}};
  // The place counts in the text as written, accents included: "REÇUE" starts at 11 and has 5
  // letters.
  QTest::newRow("accents and case aside") << "Une lettre REÇUE."
                                          << "recue" << QList<FoundWord>{{11, 5}};
  QTest::newRow("inside a word: no") << "Une lettre."
                                     << "ettre" << QList<FoundWord>{};
  // The hyphen ends a word, so "pont-levis" gives {14, 4}. The words come in the order of the
  // text, not of the search.
  QTest::newRow("two words, each time")
      << "pont, Pont et pont-levis"
      << "pont et" << QList<FoundWord>{{0, 4}, {6, 4}, {11, 2}, {14, 4}};
  QTest::newRow("nothing searched") << "Une lettre."
                                    << "  " << QList<FoundWord>{};
}

void ReadingNoteTest::foundWords() {
  QFETCH(QString, text);
  QFETCH(QString, search);
  QFETCH(QList<windows::FoundWord>, found);
  QCOMPARE(windows::foundWords(text, windows::searchWords(search)), found);
  // The page marks the same words.
  const QString html = windows::markedHtml(text, windows::searchWords(search));
  // This compares the number of marks; their places are checked by the list above.
  QCOMPARE(html.count(QStringLiteral("<span class=\"found\">")), found.size());
}

void ReadingNoteTest::savedTextEndsWithTheNote() {
  const windows::Reading noted = notedReading("Un.\n\nDeux,\nsuite.");
  const QString text = windows::readingText(noted);
  // The cards' texts part their lines with "\r\n", the saved text with "\n". The empty line
  // between the note's paragraphs and the break inside the second one are both kept.
  QVERIFY2(text.endsWith(QStringLiteral("Traverser.\n\nMes notes\nUn.\n\nDeux,\nsuite.\n")),
           qPrintable(text));
  QVERIFY(!windows::readingText(notedReading({})).contains(QStringLiteral("Mes notes")));
}

void ReadingNoteTest::pdfCarriesTheNote() {
  testsupport::ScratchDirectory scratch;
  const std::string note = "Une lettre reçue le lendemain.\n\nLe voyage s'est fait en juin.";
  QVERIFY(windows::saveReadingAsPdf("lecture.pdf", notedReading(note), testsupport::greyFaces()));
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {"-enc", "UTF-8", "lecture.pdf", "-"});
  // This also returns false when the program could not be started.
  QVERIFY2(pdftotext.waitForFinished(), "pdftotext (poppler-utils) did not run");
  QCOMPARE(pdftotext.exitCode(), 0);
  // pdftotext breaks lines where the page does. With every run of white space made one space, a
  // sentence can be sought whole.
  const QString read = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
  const qsizetype heading = read.indexOf(QStringLiteral("Mes notes"));
  // A missing heading gives -1, which is never greater than the other place, so it fails here too.
  QVERIFY2(heading > read.indexOf(QStringLiteral("Traverser.")), qPrintable(read));
  const qsizetype first = read.indexOf(QStringLiteral("Une lettre reçue le lendemain."));
  QVERIFY2(first > heading, qPrintable(read));
  QVERIFY2(read.indexOf(QStringLiteral("Le voyage s'est fait en juin.")) > first, qPrintable(read));
}

QTEST_MAIN(ReadingNoteTest)
#include "ReadingNoteTest.moc"
