#include "windows/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <QFontDatabase>
#include <QSet>
#include <QString>
#include <QStringList>

namespace windows {

namespace {

const QString kZurichCalligraphic = QStringLiteral("ZurichCalligraphic");
const QString kBard = QStringLiteral("Bard");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

// URW's faces come as OpenType files and as Type 1 files of the same designs, and Qt would take
// the Type 1 ones, which FreeType decodes whole before it draws a letter: the program leaves out
// every Type 1 file. The autohinter, which hinted the Type 1 letters, hints their OpenType twins
// too, so that the letters look the same. The OpenType files have a line gap of their own: texts
// of several lines are set a little looser (17 rather than 15 pixels a line at 8.25 points).
constexpr char kFontRules[] = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern>
    </rejectfont>
  </selectfont>
  <match target="font">
    <test name="family"><string>Nimbus Sans</string></test>
    <edit name="autohint"><bool>true</bool></edit>
  </match>
  <match target="font">
    <test name="family"><string>Z003</string></test>
    <edit name="autohint"><bool>true</bool></edit>
  </match>
</fontconfig>
)";

// Whether a family is installed. The list names a family made by several foundries once for
// each, with the foundry in brackets.
bool isInstalled(const QString& family) {
  static const QSet<QString> installed = [] {
    QSet<QString> names;
    for (const QString& name : QFontDatabase::families()) {
      names.insert(name.section(QStringLiteral(" ["), 0, 0).toCaseFolded());
    }
    return names;
  }();
  return installed.contains(family.toCaseFolded());
}

// The first installed substitute of a design family, or the family itself when none is
// installed. Asked for a family it does not have, Qt has fontconfig sort every installed face
// twice (for the missing family, then for the substitute's fallbacks) before it opens one: about
// a millisecond a face at start-up. Asked for the installed family, it opens it directly, and
// asks for fallbacks only if a text needs a letter the face lacks.
QString installedFamily(const QString& family) {
  for (const QString& substitute : QFont::substitutes(family)) {
    if (isInstalled(substitute)) return substitute;
  }
  return family;
}

QFont designFont(const QString& family, double pointSize) {
  QFont font(installedFamily(family));
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace

void useOpenTypeFonts() {
  FcConfig* config = FcInitLoadConfig();
  if (!config) return;
  if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFontRules),
                                     FcTrue)) {
    // Builds the font list, and holds a reference of its own.
    FcConfigSetCurrent(config);
  }
  FcConfigDestroy(config);
}

void installFontSubstitutes() {
  // URW's Z003 is the free chancery face drawn after Zapf Chancery.
  QFont::insertSubstitutions(kZurichCalligraphic, {QStringLiteral("Z003")});
  // Junicode is packaged as "Junicode" or, in its newer releases, "Junicode Two Beta".
  QFont::insertSubstitutions(kBard,
                             {QStringLiteral("Junicode"), QStringLiteral("Junicode Two Beta")});
  // The designs are measured for MS Sans Serif, whose widths are Helvetica's: URW's Nimbus Sans
  // keeps the captions inside their controls. Without it, the desktop's sans.
  const QString desktopSans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  QFont::insertSubstitutions(
      kMsSansSerif, {QStringLiteral("Nimbus Sans"), desktopSans, QStringLiteral("DejaVu Sans")});
}

QFont zurichCalligraphic(double pointSize, bool italic) {
  QFont font = designFont(kZurichCalligraphic, pointSize);
  font.setItalic(italic);
  return font;
}

QFont bard(double pointSize, bool bold) {
  QFont font = designFont(kBard, pointSize);
  font.setBold(bold);
  return font;
}

QFont msSansSerif(double pointSize, bool bold, bool italic) {
  QFont font = designFont(kMsSansSerif, pointSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont defaultFont() {
  return msSansSerif(8.25, false, false);
}

}  // namespace windows
