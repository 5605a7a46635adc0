#include "question/QuestionTexts.h"

#include <cassert>

#include "engine/GameDescription.h"
#include "engine/games/Question.h"

namespace question {

namespace {

// How one position's reading joins the text around its heading (engine/games/Question.cpp): what
// goes before the heading (nothing when the position starts the text afresh) and what follows the
// reading.
struct Section {
  bool restart;
  std::string_view before;
  std::string_view after;
};

constexpr std::string_view kNone = "";
constexpr std::string_view kOneBreak = "\r\n";
constexpr std::string_view kTwoBreaks = "\r\n\r\n";

// The drawn cards, engine::kQuestionDrawn.
constexpr std::array<Section, 5> kCardSections{{
    {true, kNone, kNone},
    {false, kOneBreak, kNone},
    {false, kTwoBreaks, kOneBreak},
    {false, kTwoBreaks, kNone},
    {false, kTwoBreaks, kOneBreak},
}};

// Their complements, from engine::kQuestionUpperComplements to engine::kQuestionDrawnComplements.
constexpr std::array<Section, 8> kComplementSections{{
    {true, kNone, kNone},
    {false, kOneBreak, kNone},
    {false, kTwoBreaks, kOneBreak},
    {false, kOneBreak, kNone},
    {false, kOneBreak, kNone},
    {false, kTwoBreaks, kOneBreak},
    {false, kTwoBreaks, kNone},
    {false, kTwoBreaks, kOneBreak},
}};

void add(std::string& text, const Section& section, int position, const std::string& R) {
  if (section.restart) {
    text.clear();
  } else {
    text += section.before;
  }
  text += engine::describe(engine::GameKind::Question).place(position)->heading;
  text += kCrLf;
  text += R;
  text += section.after;
}

}  // namespace

void addCardReading(std::string& text, int k, const std::string& R) {
  assert(engine::kQuestionDrawn.contains(k));
  add(text, kCardSections[static_cast<std::size_t>(engine::kQuestionDrawn.rank(k) - 1)], k, R);
}

void addComplementReading(std::string& text, int p, const std::string& R) {
  assert(p >= engine::kQuestionUpperComplements.first &&
         p <= engine::kQuestionDrawnComplements.last);
  add(text,
      kComplementSections[static_cast<std::size_t>(p - engine::kQuestionUpperComplements.first)], p,
      R);
}

}  // namespace question
