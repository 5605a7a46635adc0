// Every text that a label of a design window can show, laid out in the stand-in faces, stays
// whole within the label's design place, and every caption of a button, option button or frame
// fits its room; run at scale 1, at every game size (the program run again at each), and, as
// app.DesignTexts.scale2, at QT_SCALE_FACTOR=2. The played Cross and setup are saved as pictures
// to look at (VP_TEXT_SCREENS, under the build tree), named by their pixel ratio.

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <functional>
#include <map>
#include <memory>

#include "QtTestSupport.h"
#include "RunningProgram.h"
#include "app/frmIntro.h"
#include "cross/CrossState.h"
#include "cross/frmCroix.h"
#include "menus/GameSize.h"
#include "question/QuestionTexts.h"
#include "question/frmTypQ.h"
#include "viewer/frmdefil.h"
#include "windows/DesignLabel.h"
#include "windows/DisplayText.h"
#include "windows/Fonts.h"
#include "windows/PictureBox.h"
#include "windows/SharedWindows.h"

using windows::DesignLabel;

namespace {

QStringList shown(std::initializer_list<std::string> texts) {
  QStringList list;
  for (const std::string& text : texts) list << windows::displayText(text);
  return list;
}

// Label2 of the Cross: its opening line, the guidance after each card and each complement, and
// the line once every complement is taken.
QStringList crossGuidances() {
  using namespace cross;
  QStringList texts = shown({std::string(kOpeningGuidance), std::string(kAllComplementsGuidance)});
  for (int n = 1; n <= kCrossCards; ++n) {
    texts << shown({crossGuidance(n), complementGuidance(n)});
  }
  return texts;
}

// Label3 of the setup: its four prompts.
QStringList setupPromptTexts() {
  using namespace question;
  QStringList texts;
  for (std::string_view prompt : {kPromptSex, kPromptQuestion, kPromptMarital, kPromptComplete}) {
    texts << windows::toQString(prompt);
  }
  return texts;
}

// The labels whose text changes, with every text they show; the others show their caption.
const std::map<QString, std::function<QStringList()>> kChangingTexts{
    {"frmCroix/Label2", crossGuidances},
    {"frmTypQ/Label3", setupPromptTexts},
};

// The rows of ink that `label` draws of `text` below its design height, in device pixels: the
// label drawn three times as tall, its text against none. Its text stands at the top whatever
// its height.
struct Ink {
  int rows = 0;       // rows that hold ink
  int rowsBelow = 0;  // of those, rows below the label's height
};

Ink inkOf(DesignLabel* label, const QString& text) {
  const QString kept = label->text();
  const QSize design = label->size();
  label->resize(design.width(), design.height() * 3);
  label->setText(QString());
  const QImage empty = label->grab().toImage();
  label->setText(text);
  const QImage full = label->grab().toImage();
  label->setText(kept);
  label->resize(design);
  const int designRows = qRound(design.height() * full.devicePixelRatio());
  Ink ink;
  for (int y = 0; y < full.height(); ++y) {
    for (int x = 0; x < full.width(); ++x) {
      if (full.pixel(x, y) != empty.pixel(x, y)) {
        ++ink.rows;
        if (y >= designRows) ++ink.rowsBelow;
        break;
      }
    }
  }
  return ink;
}

QString screensFolder() {
  const QString folder = QStringLiteral(VP_TEXT_SCREENS);
  QDir().mkpath(folder);
  return folder;
}

}  // namespace

class DesignTextsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<engine::Lancement> lancement_;
  std::unique_ptr<windows::SharedWindows> shared_;
  std::vector<std::unique_ptr<QWidget>> windows_;

  QWidget* window(const QString& name) const {
    for (const auto& open : windows_) {
      if (open->objectName() == name) return open.get();
    }
    return nullptr;
  }

 private slots:
  void initTestCase() {
    windows::installFontSubstitutes();
    lancement_ = std::make_unique<engine::Lancement>();
    shared_ = std::make_unique<windows::SharedWindows>(*lancement_);
    windows_.emplace_back(new app::frmIntro(*lancement_));
    windows_.emplace_back(new viewer::frmdefil(*lancement_, [] {}));
    windows_.emplace_back(new cross::frmCroix(*lancement_, *shared_, [] {}));
    windows_.emplace_back(new question::frmTypQ);
    for (const auto& open : windows_) open->setAttribute(Qt::WA_DeleteOnClose, false);
  }
  void cleanupTestCase() {
    windows_.clear();
    shared_.reset();
    lancement_.reset();
  }

  // Every label of the design windows draws as the designs do.
  void everyLabelIsADesignLabel() {
    for (const auto& open : windows_) {
      for (QLabel* label : open->findChildren<QLabel*>()) {
        if (qobject_cast<windows::PictureBox*>(label)) continue;
        QVERIFY2(qobject_cast<DesignLabel*>(label),
                 qPrintable(open->objectName() + '/' + label->objectName()));
      }
    }
  }

  void everyTextIsWhole_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("text");
    for (const auto& open : windows_) {
      for (DesignLabel* label : open->findChildren<DesignLabel*>()) {
        const QString name = open->objectName() + '/' + label->objectName();
        const auto changing = kChangingTexts.find(name);
        const QStringList texts =
            changing == kChangingTexts.end() ? QStringList{label->text()} : changing->second();
        for (int i = 0; i < texts.size(); ++i) {
          QTest::addRow("%s %d", qPrintable(name), i)
              << open->objectName() << label->objectName() << texts[i];
        }
      }
    }
  }
  // The lines of the text, at the label's width, take no more than its height, and a text that
  // does not wrap takes no more than its width; drawn, no ink falls below the label.
  void everyTextIsWhole() {
    QFETCH(QString, windowName);
    QFETCH(QString, labelName);
    QFETCH(QString, text);
    auto* label = window(windowName)->findChild<DesignLabel*>(labelName);
    QVERIFY(label);
    qreal widest = 0;
    const qreal height = label->textHeight(text, label->width(), &widest);
    QVERIFY2(height <= label->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(height).arg(label->height())));
    QVERIFY2(widest <= label->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(widest).arg(label->width())));
    const Ink ink = inkOf(label, text);
    QVERIFY(ink.rows > 0);
    QCOMPARE(ink.rowsBelow, 0);
  }

  void everyCaptionFits_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("controlName");
    for (const auto& open : windows_) {
      for (QWidget* control : open->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QGroupBox*>(control))
          continue;
        QTest::addRow("%s/%s", qPrintable(open->objectName()), qPrintable(control->objectName()))
            << open->objectName() << control->objectName();
      }
    }
  }
  // The caption of every button, option button and frame fits in the room its style gives it.
  void everyCaptionFits() {
    QFETCH(QString, windowName);
    QFETCH(QString, controlName);
    QWidget* control = window(windowName)->findChild<QWidget*>(controlName);
    QVERIFY(control);
    QStyle* style = control->style();
    QRect room;
    QString caption;
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = caption = frame->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      room = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
      room = room.intersected(frame->rect());
    } else {
      auto* button = qobject_cast<QAbstractButton*>(control);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = caption = button->text();
      const bool isOption = qobject_cast<QRadioButton*>(button);
      room = style->subElementRect(
          isOption ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
          button);
    }
    const int needed = control->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(needed <= room.width(),
             qPrintable(QStringLiteral("%1: %2 > %3").arg(caption).arg(needed).arg(room.width())));
  }

  // The checks above and below at each game size but 100 %, in a run started at that size.
  void atEveryGameSize_data() { testsupport::addGameSizeRows(menus::kGameSizes); }
  void atEveryGameSize() {
    QFETCH(int, percent);
    testsupport::passAtGameSize(percent,
                                {"everyLabelIsADesignLabel", "everyTextIsWhole", "everyCaptionFits",
                                 "crossAfterItsFifthCard", "setupPrompts", "drawnAtTheGameSize"},
                                QStringLiteral("DesignTextsTest::drawnAtTheGameSize()"),
                                {QStringLiteral("VP_TEST_GAME_SIZE=%1").arg(percent)});
  }
  // A run at a game size draws each design pixel as that many device pixels.
  void drawnAtTheGameSize() {
    const int percent = qEnvironmentVariableIntValue("VP_TEST_GAME_SIZE");
    QCOMPARE(menus::runningGameSize(), percent == 0 ? 100 : percent);
    const double players =
        menus::playersEnvironment().value(QStringLiteral("QT_SCALE_FACTOR"), "1").toDouble();
    QCOMPARE(window(QStringLiteral("frmCroix"))->devicePixelRatioF(),
             players * menus::runningGameSize() / 100.0);
  }

  // The Cross after its fifth card, played from the menu, with its guidance whole; saved.
  void crossAfterItsFifthCard() {
    apptest::RunningProgram run;
    run.program->StartUp();
    run.program->menu()->Option1(3)->click();
    QWidget* cross = apptest::visibleWindow(QStringLiteral("frmCroix"));
    QVERIFY(cross);
    auto* draw = cross->findChild<QPushButton*>(QStringLiteral("Command1"));
    for (int card = 1; card <= cross::kCrossCards; ++card) draw->click();
    auto* guidance = cross->findChild<DesignLabel*>(QStringLiteral("Label2"));
    QCOMPARE(guidance->text(), windows::displayText(cross::crossGuidance(cross::kCrossCards)));
    QCOMPARE(inkOf(guidance, guidance->text()).rowsBelow, 0);
    save(cross, QStringLiteral("cross-fifth-card"));
  }

  // The setup with each of its prompts, answered from the top; saved.
  void setupPrompts() {
    apptest::RunningProgram run;
    run.program->StartUp();
    run.program->menu()->Option1(4)->click();
    QWidget* setup = apptest::visibleWindow(QStringLiteral("frmTypQ"));
    QVERIFY(setup);
    auto* prompt = setup->findChild<DesignLabel*>(QStringLiteral("Label3"));
    const QStringList prompts = setupPromptTexts();
    const QStringList answers{"Option2(0)", "Option1(0)", "Option3(0)"};
    for (int step = 0; step < prompts.size(); ++step) {
      QCOMPARE(prompt->text(), prompts[step]);
      QCOMPARE(inkOf(prompt, prompt->text()).rowsBelow, 0);
      save(setup, QStringLiteral("setup-prompt-%1").arg(step + 1));
      if (step < answers.size()) setup->findChild<QRadioButton*>(answers[step])->click();
    }
  }

 private:
  static void save(QWidget* window, const QString& name) {
    const QImage picture = window->grab().toImage();
    const QString file =
        QStringLiteral("%1/%2@%3x.png").arg(screensFolder(), name).arg(picture.devicePixelRatio());
    QVERIFY2(picture.save(file), qPrintable(file));
  }
};

int main(int argc, char* argv[]) {
  // The game size and the faces the program draws with, as it takes them before its application
  // starts.
  menus::applyGameSize();
  windows::useOpenTypeFonts();
  QApplication application(argc, argv);
  DesignTextsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "DesignTextsTest.moc"
