// The fonts the program draws with: the design fonts' stand-ins come from OpenType files, never
// from the Type 1 files of the same faces, and the URW faces keep the hinting they had as Type 1.

#include <fontconfig/fontconfig.h>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include "windows/Fonts.h"

namespace {

// Whether the best match for `family` in `config` (nullptr: the current one) is that family,
// and, when it is, whether the autohinter hints it.
struct Match {
  bool found = false;
  bool autohinted = false;
};

Match matchFamily(FcConfig* config, const QString& family) {
  const QByteArray name = family.toUtf8();
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  Match match;
  FcChar8* matched = nullptr;
  if (font && FcPatternGetString(font, FC_FAMILY, 0, &matched) == FcResultMatch) {
    match.found = family == QString::fromUtf8(reinterpret_cast<const char*>(matched));
    FcBool autohint = FcFalse;
    FcPatternGetBool(font, FC_AUTOHINT, 0, &autohint);
    match.autohinted = autohint;
  }
  if (font) FcPatternDestroy(font);
  return match;
}

}  // namespace

class FontsTest : public QObject {
  Q_OBJECT

  // The system's own configuration, as it stands without the program's rules.
  FcConfig* system_ = nullptr;

 private slots:
  void initTestCase() {
    system_ = FcInitLoadConfigAndFonts();
    QVERIFY(system_);
    windows::installFontSubstitutes();
  }
  void cleanupTestCase() { FcConfigDestroy(system_); }

  void standInsComeFromOpenTypeFiles_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("standIn");
    QTest::newRow("ZurichCalligraphic") << windows::zurichCalligraphic(8.25, true) << "Z003";
    QTest::newRow("Bard") << windows::bard(15.75, true) << "Junicode";
    QTest::newRow("MS Sans Serif") << windows::defaultFont() << "Nimbus Sans";
    QTest::newRow("MS Sans Serif, bold italic")
        << windows::msSansSerif(8.25, true, true) << "Nimbus Sans";
  }
  void standInsComeFromOpenTypeFiles() {
    QFETCH(QFont, font);
    QFETCH(QString, standIn);
    if (!QFontInfo(font).family().startsWith(standIn))
      QSKIP("the stand-in font is not installed as OpenType");
    // A Type 1 file has no tables; an OpenType file has its "head" table.
    QVERIFY(!QRawFont::fromFont(font).fontTable("head").isEmpty());
  }

  // Each design font is asked for by its installed stand-in: the face drawn is the one Qt picks
  // when asked for the design family through its substitutes.
  void designFontsDrawTheSubstitutesFace_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("designFamily");
    QTest::newRow("ZurichCalligraphic, italic")
        << windows::zurichCalligraphic(8.25, true) << "ZurichCalligraphic";
    QTest::newRow("Bard, bold") << windows::bard(15.75, true) << "Bard";
    QTest::newRow("MS Sans Serif") << windows::defaultFont() << "MS Sans Serif";
    QTest::newRow("MS Sans Serif, bold italic")
        << windows::msSansSerif(8.25, true, true) << "MS Sans Serif";
  }
  void designFontsDrawTheSubstitutesFace() {
    QFETCH(QFont, font);
    QFETCH(QString, designFamily);
    QVERIFY(QFontDatabase::hasFamily(font.family()));
    QFont bySubstitutes = font;
    bySubstitutes.setFamily(designFamily);
    const QFontInfo drawn(font);
    const QFontInfo substituted(bySubstitutes);
    QCOMPARE(drawn.family(), substituted.family());
    QCOMPARE(drawn.styleName(), substituted.styleName());
    QCOMPARE(drawn.pixelSize(), substituted.pixelSize());
  }

  void hinting_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("autohinted");  // when false: as the system hints it
    QTest::newRow("Nimbus Sans, hinted as its Type 1 twin") << "Nimbus Sans" << true;
    QTest::newRow("Z003, hinted as its Type 1 twin") << "Z003" << true;
    QTest::newRow("Junicode, as before") << "Junicode Two Beta" << false;
    QTest::newRow("DejaVu Sans, as before") << "DejaVu Sans" << false;
  }
  void hinting() {
    QFETCH(QString, family);
    QFETCH(bool, autohinted);
    const Match system = matchFamily(system_, family);
    if (!system.found) QSKIP("the face is not installed");
    const Match program = matchFamily(nullptr, family);
    QVERIFY(program.found);
    QCOMPARE(program.autohinted, autohinted || system.autohinted);
  }
};

int main(int argc, char* argv[]) {
  // As the program does: before the application object reads the fonts.
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  FontsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FontsTest.moc"
