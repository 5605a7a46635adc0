#pragma once
// A player's home in a scratch folder while the object lives: a fresh scratch directory (the
// working directory meanwhile) that XDG_DATA_HOME ("data") and XDG_CONFIG_HOME ("config") point
// into, where the journal and the settings file of the runs started meanwhile lie.

#include <filesystem>

#include "Fixtures.h"

namespace testsupport {

class ScratchHome {
 public:
  // Where the journal lies.
  std::filesystem::path journalFile() const {
    return scratch.path() / "data/valpernoise/journal.sqlite";
  }

  ScratchDirectory scratch;
  EnvironmentVariable data{"XDG_DATA_HOME", (scratch.path() / "data").c_str()};
  EnvironmentVariable config{"XDG_CONFIG_HOME", (scratch.path() / "config").c_str()};
};

}  // namespace testsupport
