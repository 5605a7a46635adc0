#pragma once
// La Lame du jour's rules: the first draw of a calendar day (the player's local date) deals the
// day's card and keeps it; every opening that day shows that card again at once, never a second
// draw; the next day deals anew. The card is kept where the keeper puts it (the settings), so
// that it holds across runs whether the journal keeps the games or not.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Lancement;

// The day's card as it is kept.
struct KeptDayCard {
  std::string date;   // local date, "2026-12-19"
  int card = 0;       // 1 to 27
  bool laid = false;  // the player laid it from a deck of their own
  bool operator==(const KeptDayCard&) const = default;
};

// Where the day's card is kept between runs.
class DayCardKeeper {
 public:
  virtual ~DayCardKeeper() = default;
  // What was kept last, or none.
  virtual std::optional<KeptDayCard> load() const = 0;
  // Keeps `kept` in place of what was kept; false when it could not be kept.
  virtual bool save(const KeptDayCard& kept) = 0;
};

// The player's local date: "2026-12-19". The day's rules take it from such a clock, which tests
// set.
using Today = std::function<std::string()>;
std::string localDate(std::chrono::system_clock::time_point when);
// The clock of the system, in the local time zone.
Today systemToday();

// The card kept for `today`, 0 when the day has none yet.
int dayCardOf(const std::optional<KeptDayCard>& kept, std::string_view today);

// Today's kept card, put at position 1 in the slot of the deck that holds it (the deck is not
// dealt again); none, and nothing changed, when the day has no card yet.
std::optional<KeptDayCard> placeDayCard(Lancement& lancement, const DayCardKeeper& keeper,
                                        std::string_view today);

// The day's draw: position 1 drawn as every game draws (in the draw mode of the run, from its
// deck), and its card kept as today's, `laid` when the player laid it. Today's card already kept
// is put back instead and not drawn again. None when position 1 holds no card.
std::optional<KeptDayCard> dealDayCard(Lancement& lancement, DayCardKeeper& keeper,
                                       std::string_view today, bool laid);

}  // namespace engine
