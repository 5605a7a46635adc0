#pragma once
// The player's settings in a scratch folder while the object lives: XDG_CONFIG_HOME points into a
// fresh scratch directory (the working directory meanwhile), and the problems the settings tell
// are gathered. Header only: for the tests that link the journal's library.

#include <vector>

#include "Fixtures.h"
#include "journal/SettingsFile.h"

namespace testsupport {

class ScratchSettings {
 public:
  ScratchSettings() {
    journal::SettingsFile::tellProblemsTo(
        [this](const engine::Problem& problem) { told.push_back(problem); });
  }
  ~ScratchSettings() { journal::SettingsFile::tellProblemsTo(nullptr); }
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;

  ScratchDirectory scratch;
  EnvironmentVariable config{"XDG_CONFIG_HOME", (scratch.path() / "config").c_str()};
  std::vector<engine::Problem> told;
};

}  // namespace testsupport
