#pragma once
// The Cross's own state and the texts it composes: the guidance lines and the synthesis of its
// five cards and of their complements (their captions and headings are in engine/games/Cross.cpp).

#include <array>
#include <string>
#include <string_view>

#include "engine/LineBreaks.h"
#include "engine/games/Cross.h"

namespace cross {

// The cross cards, engine::kCrossRow; their complements are engine::kCrossComplements.
inline constexpr int kCrossCards = engine::kCrossRow.size();

struct CrossState {
  int DrawCount = 0;                                   // cross cards drawn so far, 0 to 5
  std::array<int, kCrossCards + 1> ComplementTaken{};  // index 1 to 5: 1 once that rank was asked
  int ComplementCount = 0;                             // complements asked for so far
  std::string SynthesisText;

  bool allComplementsTaken() const;
};

using engine::kCrLf;
inline constexpr std::string_view kOpeningGuidance =
    "Pressez le bouton tirage pour savoir ce qui domine votre question.";
inline constexpr std::string_view kAllComplementsGuidance =
    "Pressez la synthèse ou le bouton retour";

// Label2 after cross card n: its two guidance lines joined by CR LF.
std::string crossGuidance(int n);
// The synthesis after cross card n, from the synthesis S before it and the card's reading R.
// Card 1 starts it afresh; cards 2 to 5 extend S.
std::string extendSynthesis(int n, const std::string& S, const std::string& R);

// The same for the complement of rank r (1 to 5), which always extends S.
std::string complementGuidance(int r);
std::string complementSynthesis(int r, const std::string& S, const std::string& R);

}  // namespace cross
