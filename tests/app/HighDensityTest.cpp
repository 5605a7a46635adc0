// The program on a screen of twice the usual density (QT_SCALE_FACTOR=2, set before the
// application starts): every picture, card faces, card back, medallion and emblem, comes from its
// copy made for that density and is drawn pixel for pixel, and the windows keep their design
// layout in device-independent pixels.

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <memory>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "app/Program.h"
#include "app/frmIntro.h"
#include "engine/Lancement.h"
#include "menus/MenuBar.h"
#include "windows/PictureBox.h"
#include "windows/Pictures.h"
#include "windows/frmCarte.h"

using windows::PictureBox;

namespace {

constexpr qreal kScale = 2.0;

// Two colours that a JPEG file keeps within a few steps of each channel.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         24;
}

// The largest difference of a colour channel between what `window` shows of `part` of `control`
// (in the control's device-independent pixels) and the picture that the control holds laid on
// the window's black: each pixel of the screen against the same pixel of the picture.
int largestDifferenceFromItsPicture(QWidget* window, PictureBox* control, const QRect& part) {
  const QRect pixels(part.topLeft() * kScale, part.size() * kScale);
  const QImage shown =
      window->grab().toImage().copy(pixels.translated(control->mapTo(window, QPoint()) * kScale));
  QImage own = control->picture().toImage();
  own.setDevicePixelRatio(1);  // pixel for pixel
  QImage picture(own.size(), QImage::Format_RGB32);
  picture.fill(Qt::black);
  QPainter(&picture).drawImage(0, 0, own);
  picture = picture.copy(pixels).convertToFormat(shown.format());
  int largest = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb a = shown.pixel(x, y);
      const QRgb b = picture.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
    }
  return largest;
}

}  // namespace

class HighDensityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::ScratchDirectory> scratch_;
  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<app::Program> program_;
  std::unique_ptr<windows::frmCarte> carte_;

 private slots:
  void cleanup() { testsupport::printSeedIfFailed(); }

  void initTestCase() {
    // The offscreen platform takes the scale as any other does.
    QCOMPARE(qApp->devicePixelRatio(), kScale);
    scratch_ = std::make_unique<testsupport::ScratchDirectory>();
    lancement_ = std::make_unique<engine::Lancement>(testsupport::sequence({0.5f}));
    program_ = std::make_unique<app::Program>(*lancement_);
    program_->StartUp();
    carte_ = std::make_unique<windows::frmCarte>();
    carte_->show();
    QVERIFY(QTest::qWaitForWindowExposed(program_->menu()));
    QVERIFY(QTest::qWaitForWindowExposed(carte_.get()));
  }

  void cleanupTestCase() {
    carte_.reset();
    program_.reset();
    lancement_.reset();
    scratch_.reset();
  }

  void cardFaces_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<qreal>("copyRatio");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the copy beside the card's picture")
        << 5 << true << true << 2.0 << QSize(105, 352);
    QTest::newRow("no copy: the picture itself") << 6 << true << false << 1.0 << QSize(106, 352);
    QTest::newRow("no picture: a plain face") << 7 << false << false << 2.0 << QSize(203, 352);
  }
  void cardFaces() {
    QFETCH(int, card);
    QFETCH(bool, withPicture);
    QFETCH(bool, withCopy);
    QFETCH(qreal, copyRatio);
    QFETCH(QSize, size);
    testsupport::ScratchDirectory scratch;
    testsupport::writeCardPictures(scratch.path(), 1, 27);
    testsupport::writeHighDensityCopies(scratch.path(), 1, 27);
    const QString name = QStringLiteral("kvr%1").arg(card, 2, 10, QLatin1Char('0'));
    if (!withPicture) std::filesystem::remove((name + ".jpg").toStdString());
    if (!withCopy) std::filesystem::remove((name + "@2x.jpg").toStdString());
    engine::Lancement lancement(testsupport::sequence({0.5f}));
    lancement.BuildDeck(1);

    PictureBox box(PictureBox::Fit::NaturalSize, PictureBox::Border::None);
    const testsupport::ProblemLog problems(lancement);
    windows::showCard(box, lancement, card);
    QCOMPARE(problems.unreadablePictures(),
             withPicture ? std::vector<std::string>{} : std::vector{(name + ".jpg").toStdString()});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QPixmap picture = box.picture();
    QCOMPARE(picture.devicePixelRatio(), copyRatio);
    QCOMPARE(picture.size(), size * copyRatio);
    QCOMPARE(box.size(), size);
    // Drawn at the screen's density, from the copy when there is one.
    const QPixmap shown = box.grab();
    QCOMPARE(shown.devicePixelRatio(), kScale);
    QCOMPARE(shown.size(), size * kScale);
    if (withPicture) {
      const QColor colour = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
      const QColor expected =
          withCopy ? testsupport::copyColour(card) : testsupport::cardColour(card);
      QVERIFY2(near(colour, expected), qPrintable(colour.name() + " for " + expected.name()));
    }
  }

  // `uncovered`: a part of the control that no other control covers.
  void designPictures_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QRect>("uncovered");
    QTest::newRow("card back") << "frmCarte"
                               << "Image1" << QRect(9, 9, 203, 352) << QRect(0, 0, 203, 352);
    // Between the frame of choices on its left and the medallion on its right.
    QTest::newRow("emblem") << "frmIntro"
                            << "Image1" << QRect(93, 51, 182, 157) << QRect(44, 0, 70, 157);
    // Right of the emblem.
    QTest::newRow("medallion") << "frmIntro"
                               << "Image2" << QRect(207, 78, 253, 253) << QRect(70, 0, 183, 253);
  }
  void designPictures() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QRect, uncovered);
    QWidget* shown = window == "frmCarte" ? static_cast<QWidget*>(carte_.get()) : program_->menu();
    auto* box = shown->findChild<PictureBox*>(control);
    QVERIFY(box);
    QCOMPARE(box->geometry(), place);
    QCOMPARE(box->picture().devicePixelRatio(), kScale);
    QCOMPARE(box->picture().size(), place.size() * kScale);
    QCOMPARE(shown->grab().size(), shown->size() * kScale);
    // Neither stretched nor shrunk: the screen shows the copy's own pixels.
    QVERIFY(largestDifferenceFromItsPicture(shown, box, uncovered) <= 1);
  }

  // The windows keep their design sizes, in device-independent pixels.
  void windowsKeepTheirDesignSizes() {
    // The menu's designed client area, below its bar.
    QCOMPARE(menus::designArea(program_->menu())->size(), QSize(491, 377));
    QCOMPARE(carte_->size(), QSize(221, 372));
  }
};

int main(int argc, char* argv[]) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HighDensityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "HighDensityTest.moc"
