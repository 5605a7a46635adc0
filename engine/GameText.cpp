/*
 * Composes a reading as plain text: a heading block from the game's record, the texts passed in,
 * then the note. The texts come from the argument, not from the record's own list.
 */
#include "engine/GameText.h"

#include "engine/LineBreaks.h"

namespace engine {

std::string shownDate(const std::string& playedAt) {
  // "YYYY-MM-DD HH:MM..." ; anything else is shown as it is.
  if (playedAt.size() < 16 || playedAt[4] != '-' || playedAt[7] != '-') return playedAt;
  // The 16 characters required above are what the last cut needs, 11 + 5: it takes "14:03" and
  // leaves the seconds out.
  return playedAt.substr(8, 2) + "/" + playedAt.substr(5, 2) + "/" + playedAt.substr(0, 4) + " à " +
         playedAt.substr(11, 5);
}

std::string gameText(const GameRecord* game, const std::vector<ShownText>& texts) {
  std::string out;
  if (game) {
    out += std::string(gameName(game->game)) + "\n";
    out += "Tirage du " + shownDate(game->playedAt);
    if (game->laid) out += ", " + std::string(kLaidCards);
    out += "\n";
    if (describe(game->game).hasSetup) {
      out += "Sexe : " + game->setup.sex + "\n";
      out += "Question : " + game->setup.subject + "\n";
      if (!game->setup.status.empty()) out += "Situation : " + game->setup.status + "\n";
    }
    out += "Lames :\n";
    for (const ShownCard& card : game->cards) {
      out += "  position " + std::to_string(card.position) + " : " + card.name + " (" +
             card.number + ")\n";
    }
  }
  for (const ShownText& text : texts) {
    // Without a game, out is empty at the first text, and the result must not start with an empty
    // line.
    if (!out.empty()) out += "\n";
    out += text.caption + "\n" + withLineFeeds(text.text);
    // The break after the caption means out is never empty here, as back requires.
    if (out.back() != '\n') out += "\n";
  }
  if (game && !game->note.empty()) {
    out += "\n" + std::string(kNotesHeading) + "\n" + game->note;
    if (out.back() != '\n') out += "\n";
  }
  return out;
}

}  // namespace engine
