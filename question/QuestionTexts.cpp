#include "question/QuestionTexts.h"

#include <cassert>

namespace question {

namespace {

// How one position's reading joins the text: what goes before its heading (nothing when the
// position starts the text afresh), the heading, and what follows the reading.
struct Section {
  bool restart;
  std::string_view before;
  std::string_view heading;
  std::string_view after;
};

constexpr std::string_view kNone = "";
constexpr std::string_view kOneBreak = "\r\n";
constexpr std::string_view kTwoBreaks = "\r\n\r\n";

// Positions 4 to 8.
constexpr std::array<Section, 5> kCardSections{{
    {true, kNone, "Première Lame.", kNone},
    {false, kOneBreak, "Deuxième Lame. ", kNone},
    {false, kTwoBreaks, "La Troisième Lame. ", kOneBreak},
    {false, kTwoBreaks, "Quatrième Lame. ", kNone},
    {false, kTwoBreaks, "Cinquième Lame. ", kOneBreak},
}};

// Positions 9 to 16.
constexpr std::array<Section, 8> kComplementSections{{
    {true, kNone, "Complément Lame supérieures.", kNone},
    {false, kOneBreak, "Complément Lames supérieures. ", kNone},
    {false, kTwoBreaks, "Complément Lames supérieures. ", kOneBreak},
    {false, kOneBreak, "Complément Première Lame.", kNone},
    {false, kOneBreak, "Complément Deuxième Lame. ", kNone},
    {false, kTwoBreaks, "Complément Troisième Lame. ", kOneBreak},
    {false, kTwoBreaks, "Complément Quatrième Lame. ", kNone},
    {false, kTwoBreaks, "Complément Cinquième Lame. ", kOneBreak},
}};

void add(std::string& text, const Section& section, const std::string& R) {
  if (section.restart) {
    text.clear();
  } else {
    text += section.before;
  }
  text += section.heading;
  text += kCrLf;
  text += R;
  text += section.after;
}

}  // namespace

void addCardReading(std::string& text, int k, const std::string& R) {
  assert(k >= 4 && k <= 8);
  add(text, kCardSections[k - 4], R);
}

void addComplementReading(std::string& text, int p, const std::string& R) {
  assert(p >= 9 && p <= 16);
  add(text, kComplementSections[p - 9], R);
}

}  // namespace question
