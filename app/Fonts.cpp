#include "app/Fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace app {

namespace {

const QString kZurichCalligraphic = QStringLiteral("ZurichCalligraphic");
const QString kBard = QStringLiteral("Bard");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

QFont designFont(const QString& family, double pointSize) {
  QFont font(family);
  font.setPointSizeF(pointSize);
  return font;
}

}  // namespace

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

}  // namespace app
