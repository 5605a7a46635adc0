#pragma once
// Asking for the rank of the cross card to complement.

#include <QString>
#include <optional>

class QWidget;

namespace cross {

struct CrossState;

// A modal box that asks one question and returns the text entered, or an empty text on Cancel;
// nothing when the box was left unanswered because the program is ending.
class RankAsker {
 public:
  virtual ~RankAsker() = default;
  // `prompt` may hold CR LF line breaks.
  virtual std::optional<QString> ask(const QString& prompt, const QString& title,
                                     const QString& defaultAnswer) = 0;
};

// The program's rank box: a modal input dialog over `parent`.
class DialogRankAsker : public RankAsker {
 public:
  explicit DialogRankAsker(QWidget* parent) : parent_(parent) {}
  std::optional<QString> ask(const QString& prompt, const QString& title,
                             const QString& defaultAnswer) override;

 private:
  QWidget* parent_;
};

// Asks until the answer is a rank whose complement is still free, and returns it. Each refusal
// adds its reason to the prompt for the rest of this question. At least one rank must be free.
// Nothing when the program ends while the box asks: it stops asking then.
std::optional<int> askFreeRank(RankAsker& asker, const CrossState& state);

}  // namespace cross
