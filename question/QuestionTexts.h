#pragma once
// The Question game's texts: the setup's captions and prompts, and how the readings of the drawn
// cards and of their complements are put together under their headings.

#include <array>
#include <string>
#include <string_view>

#include "engine/LineBreaks.h"

namespace question {

using engine::kCrLf;

// --- The setup.
inline constexpr std::array<std::string_view, 2> kSexCaptions{"Masculin", "Féminin"};
inline constexpr std::array<std::string_view, 8> kQuestionCaptions{
    "Le Travail", "L'Amour",   "La Santé",    "Un Voyage",
    "Un procès",  "La Maison", "Les enfants", "Relation avec un(e) autre"};
inline constexpr std::array<std::string_view, 2> kMaritalCaptions{"Célibataire", "Marié"};
// The question type that takes the other sex's card and skips the marital status.
inline constexpr int kRelationOption = 7;

inline constexpr std::string_view kPromptSex = "Cliquez sur Masculin ou Féminin...";
inline constexpr std::string_view kPromptQuestion =
    "Cliquez sur le type de problème afférent à votre question.";
inline constexpr std::string_view kPromptMarital = "Cliquez sur votre situation maritale.";
inline constexpr std::string_view kPromptComplete =
    "Cliquez sur le boutton de validation ou annulez.";

// --- The readings. `text` is extended with the reading `R` of position k under its heading
// (engine/games/Question.cpp); the first position of each series starts the text afresh. The
// reading window shows them under engine::describe(GameKind::Question).synthesisCaption. Drawn
// cards, positions 4 to 8.
void addCardReading(std::string& text, int k, const std::string& R);
// Complements, positions 9 to 16.
void addComplementReading(std::string& text, int p, const std::string& R);

}  // namespace question
