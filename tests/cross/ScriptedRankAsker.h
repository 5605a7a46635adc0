#pragma once
// A rank box that answers from a script and records what it was asked.

#include <QStringList>

#include "cross/RankAsker.h"

class ScriptedRankAsker : public cross::RankAsker {
 public:
  // Answers in turn; a null QString stands for Cancel.
  explicit ScriptedRankAsker(QStringList answers = {}) : answers_(std::move(answers)) {}

  void script(QStringList answers) { answers_ = std::move(answers); }

  std::optional<QString> ask(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) override {
    prompts.append(prompt);
    titles.append(title);
    defaults.append(defaultAnswer);
    if (!answers_.isEmpty()) return answers_.takeFirst();
    if (endsAfterScript) return std::nullopt;
    // Out of script: the test has failed already; name every rank in turn so the question ends.
    overrun = true;
    return QString::number((prompts.size() - 1) % 5 + 1);
  }

  QStringList prompts;
  QStringList titles;
  QStringList defaults;
  bool overrun = false;
  // Once out of answers, the box is left unanswered, as when the program ends while it asks.
  bool endsAfterScript = false;

 private:
  QStringList answers_;
};
