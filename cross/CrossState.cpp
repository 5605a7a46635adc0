/*
 * Composes the French texts of the Cross: the two guidance lines shown after a card, and the
 * synthesis that grows card by card. Two tables, one for the five cards and one for their
 * complements, hold the wording and line breaks by rank, and the same helpers build from either.
 * The synthesis functions take the text so far and return the longer one, so the caller must store
 * each result before the next card. Ranks outside 1 to 5 make the table lookups throw.
 */
#include "cross/CrossState.h"

#include <algorithm>

#include "engine/GameDescription.h"

namespace cross {

namespace {

// What the Cross writes for one of its cards, beside its caption and heading
// (engine/games/Cross.cpp). The synthesis entry is: the line breaks before the heading, the
// heading, a line break, the reading, and for some cards a closing line break.
struct CardTexts {
  std::string_view guidance1;
  std::string_view guidance2;
  int breaksBefore;
  bool closingBreak;
};

constexpr std::array<CardTexts, kCrossCards> kCrossTexts{{
    {"La Première lame représente la Dominante de votre question.",
     "Pressez le bouton tirage pour afficher vos espoirs, vos désirs et vos craintes.", 0, false},
    {"La Deuxième lame représente vos désirs, vos espoirs, vos craintes.",
     "Pressez à nouveau le bouton tirage pour connaître travail à accomplir, les efforts à "
     "fournir.",
     1, false},
    {"La Troisième carte vous dit ce que vous devez faire.",
     "Pressez le bouton tirage pour connaître les événements liés à votre question.", 2, true},
    {"La Quatrième lame vous décrits les événements passés ou proches en relation avec la "
     "question.",
     "Pressez le bouton tirage pour connaître l'avenir.", 2, false},
    {"La Cinquième lame donne les conséquences à venir.",
     "Pressez le bouton synthèse pour obtenir le résumé, le bouton complément pour affiner votre "
     "tirage ou le bouton retour pour terminer.",
     2, true},
}};

constexpr std::string_view kComplementAgain =
    "Vous pouvez pressez à nouveau le bouton complément, demander la synthèse ou appuyer sur "
    "retour.";

constexpr std::array<CardTexts, kCrossCards> kComplementTexts{{
    {"Complément à la première lame.", kComplementAgain, 1, false},
    {"Complément à la deuxième lame.", kComplementAgain, 1, false},
    {"Complément à la troisdième lame.",
     "Vous pouvez pressez le bouton complément, demander la synthèse ou appuyer sur retour.", 1,
     true},
    {"Complément à la quatrieme lame.",
     "Vous pouvez presser à nouveau le bouron complément, demander la synthèse ou appuyer sur "
     "retour.",
     1, false},
    {"Complément à la cinquième lame.",
     "Pressez le bouton Synthèse pour obtenir le résumé ou le bouton retour pour terminer.", 1,
     true},
}};

// The position must be one the Cross describes, as the lookup is dereferenced at once.
const engine::SpreadPlace& place(int position) {
  return *engine::describe(engine::GameKind::Cross).place(position);
}

std::string guidance(const CardTexts& texts) {
  return std::string(texts.guidance1).append(kCrLf).append(texts.guidance2);
}

// Card 3 closes with a break and card 4 opens with two, so three CR LF are written between reading
// 3 and heading 4; between cards 1 and 2 there is a single one.
std::string synthesisEntry(const CardTexts& texts, int position, const std::string& R) {
  std::string entry;
  for (int i = 0; i < texts.breaksBefore; ++i) entry += kCrLf;
  entry.append(place(position).heading).append(kCrLf).append(R);
  if (texts.closingBreak) entry += kCrLf;
  return entry;
}

}  // namespace

// Index 0 belongs to no rank and stays 0, so the scan starts at 1; including it would make the
// answer false for good.
bool CrossState::allComplementsTaken() const {
  return std::all_of(ComplementTaken.begin() + 1, ComplementTaken.end(),
                     [](int taken) { return taken == 1; });
}

std::string crossGuidance(int n) {
  return guidance(kCrossTexts.at(n - 1));
}

std::string extendSynthesis(int n, const std::string& S, const std::string& R) {
  // The table counts from 0 and the rank from 1; the row turns the rank into the position whose
  // heading is used.
  const std::string entry = synthesisEntry(kCrossTexts.at(n - 1), engine::kCrossRow.at(n), R);
  return n == 1 ? entry : S + entry;
}

std::string complementGuidance(int r) {
  return guidance(kComplementTexts.at(r - 1));
}

std::string complementSynthesis(int r, const std::string& S, const std::string& R) {
  return S + synthesisEntry(kComplementTexts.at(r - 1), engine::kCrossComplements.at(r), R);
}

}  // namespace cross
