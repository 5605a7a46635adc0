/*
 * Puts together the French texts shown around a draw of three cards. The guidance comes from a
 * constant table, while the synthesis grows from the caller's strings: the result for one card is
 * passed back as S for the next. Nothing is kept here between calls.
 */
#include "threecards/ThreeCardsTexts.h"

#include <array>

#include "engine/LineBreaks.h"

namespace threecards {

namespace {

using engine::kCrLf;

struct Guidance {
  std::string_view shown;  // what the card just drawn stands for
  std::string_view next;   // what the player may do now
};

constexpr std::array<Guidance, kThreeCards> kGuidance{{
    {"La première lame montre d’où vous venez, ce qui a compté sur votre chemin.",
     "Pressez à nouveau le bouton Tirage pour voir où vous en êtes."},
    {"La deuxième lame dit où vous en êtes aujourd’hui.",
     "Pressez le bouton Tirage une dernière fois pour voir ce qui se dessine."},
    {"La troisième lame esquisse la suite, une direction que vos choix peuvent encore infléchir.",
     "Pressez le bouton Synthèse pour relire les trois lames ensemble, ou le bouton Retour pour "
     "terminer."},
}};

}  // namespace

std::string guidanceAfter(int n) {
  // Cards count from 1, the table from 0. For n outside 1 to 3 at() throws std::out_of_range; n =
  // 0 turns into a huge index.
  const Guidance& guidance = kGuidance.at(static_cast<std::size_t>(n - 1));
  return std::string(guidance.shown).append(kCrLf).append(guidance.next);
}

std::string extendSynthesis(int n, const std::string& S, std::string_view heading,
                            const std::string& R) {
  std::string entry = std::string(heading).append(kCrLf).append(R);
  // S is ignored for card 1, so an earlier synthesis doesn't carry over.
  if (n == 1) return entry;
  return S + std::string(kCrLf) + std::string(kCrLf) + entry;
}

}  // namespace threecards
