// Labels as the designs draw them: lines at the pitch of the design's face (13 pixels at 8.25
// points, never looser than the font itself), wrapped at the label's width when it wraps, from
// the label's top.

#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include "windows/DesignLabel.h"
#include "windows/Fonts.h"

class DesignLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { windows::installFontSubstitutes(); }

  void height_data() {
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("lines");
    const QFont sans = windows::defaultFont();
    QTest::newRow("one line") << sans << "Votre sexe ?" << false << 1;
    QTest::newRow("two lines by a break") << sans << "Première\nSeconde" << false << 2;
    QTest::newRow("a long line, not wrapped")
        << sans << QString(40, QLatin1Char('m')).replace(10, 1, QLatin1Char(' ')) << false << 1;
    QTest::newRow("a long line, wrapped")
        << sans << QStringLiteral("mmmmmmmmmm mmmmmmmmmm mmmmmmmmmm") << true << 3;
    QTest::newRow("wrapped after a break")
        << sans << QStringLiteral("mmmmmmmmmm mmmmmmmmmm\nmm") << true << 3;
  }
  // At 8.25 points, 13 pixels a line.
  void height() {
    QFETCH(QFont, font);
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QFETCH(int, lines);
    windows::DesignLabel label(text, nullptr);
    label.setFont(font);
    label.setWordWrap(wraps);
    const int width = QFontMetrics(font).horizontalAdvance(QString(12, QLatin1Char('m')));
    QCOMPARE(label.textHeight(text, width), 13.0 * lines);
    QCOMPARE(label.heightForWidth(width), 13 * lines);
  }

  // A face whose own lines are closer than the design's keeps its own.
  void neverLooserThanTheFont() {
    const QFont title = windows::bard(15.75, true);
    windows::DesignLabel label(QStringLiteral("Le Jeu\nValpernoise"), nullptr);
    label.setFont(title);
    const QFontMetricsF metrics(title);
    QCOMPARE(label.textHeight(label.text(), 400), 2 * (metrics.ascent() + metrics.descent()));
  }
};

int main(int argc, char* argv[]) {
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  DesignLabelTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DesignLabelTest.moc"
