#pragma once
// The program run as main() runs it, in a scratch directory with a knowledge base and card
// pictures made on the spot, and ways to find its windows.

#include <QApplication>
#include <QWidget>
#include <memory>
#include <vector>

#include "CardFiles.h"
#include "Fixtures.h"
#include "QtTestSupport.h"
#include "app/Program.h"
#include "engine/Lancement.h"

namespace apptest {

// The visible top-level window named `name`, or nullptr.
inline QWidget* visibleWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

// The shared state and the windows of one run, before StartUp; the deck deals every card once.
class RunningProgram {
 public:
  explicit RunningProgram(
      const std::vector<testsupport::Paragraph>& paragraphs = testsupport::namedCardTexts())
      : lancement(testsupport::sequence(testsupport::everyCardOnce())),
        program(std::make_unique<app::Program>(lancement)) {
    testsupport::writeKnowledgeBase("kvr.dir", paragraphs);
    testsupport::writeCardPictures(scratch.path(), 1, engine::kCardCount);
  }
  ~RunningProgram() {
    testsupport::processDeferredDeletes();
    program.reset();
    testsupport::processDeferredDeletes();
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  testsupport::ScratchDirectory scratch;
  testsupport::ReadingFolder readings{scratch.path() / "tmp"};
  engine::Lancement lancement;
  std::unique_ptr<app::Program> program;
};

}  // namespace apptest
