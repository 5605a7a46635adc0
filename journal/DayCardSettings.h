#pragma once
// The day's card kept in the player's settings: "dayCard/date" ("2026-12-19"), "dayCard/card"
// (1 to 27) and "dayCard/laid" ("true" or "false"), written together at once. The settings hold
// it whether the journal keeps the games or cannot be written; a card that is not one of the
// deck's is told as a value that cannot be read and nothing is taken as kept.

#include <QString>

#include "engine/DayDeal.h"
#include "journal/SettingsFile.h"

namespace journal {

class DayCardSettings : public engine::DayCardKeeper {
 public:
  explicit DayCardSettings(SettingsFile settings = SettingsFile());

  std::optional<engine::KeptDayCard> load() const override;
  bool save(const engine::KeptDayCard& kept) override;

 private:
  SettingsFile settings_;
};

}  // namespace journal
