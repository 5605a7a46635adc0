// The reading folders that runs leave behind when they are killed: which ones a later run
// removes (a dead run's, an empty one from before the mark) and which it leaves alone (a live
// run's, another user's, a symbolic link, anything it did not make); and the hasty removal of
// the live folders by a program that ends at once.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "CaseName.h"
#include "Fixtures.h"
#include "engine/ReadingFolder.h"

namespace {

namespace fs = std::filesystem;

bool present(const fs::path& path) {
  return fs::exists(fs::symlink_status(path));
}

// Runs in `parent` as the game does, in a process of its own that makes its reading folder and a
// reading file in it, and waits.
class OtherRun {
 public:
  explicit OtherRun(const fs::path& parent) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      const auto folder = engine::ReadingFolder::make(parent);
      if (folder) std::ofstream(folder->path() / "texte.txt") << "lecture";
      const std::string made = folder ? folder->path().string() : std::string();
      [[maybe_unused]] const ssize_t written = ::write(ends[1], made.c_str(), made.size());
      ::close(ends[1]);
      for (;;) ::pause();
    }
    ::close(ends[1]);
    std::string made;
    std::array<char, 512> bytes{};
    ssize_t length;
    while ((length = ::read(ends[0], bytes.data(), bytes.size())) > 0) {
      made.append(bytes.data(), static_cast<std::size_t>(length));
    }
    ::close(ends[0]);
    folder_ = made;
  }
  ~OtherRun() { kill(); }
  OtherRun(const OtherRun&) = delete;
  OtherRun& operator=(const OtherRun&) = delete;

  // The run's reading folder; empty when it could not make one.
  const fs::path& folder() const { return folder_; }
  // Ends the run as SIGKILL does: nothing of its own cleans up.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

 private:
  pid_t pid_ = 0;
  fs::path folder_;
};

class Leftovers : public testing::Test {
 public:
  fs::path parent() const { return scratch_.path(); }

  // A folder named like a reading folder, of mode `mode`, holding `files`.
  fs::path unmarked(const char* name, fs::perms mode, std::vector<const char*> files = {}) const {
    const fs::path folder = parent() / name;
    fs::create_directory(folder);
    for (const char* file : files) std::ofstream(folder / file) << "x";
    fs::permissions(folder, mode);
    return folder;
  }
  // The folder of a run that was killed, in `where`.
  fs::path deadRunsFolder(const fs::path& where) const {
    OtherRun run(where);
    EXPECT_FALSE(run.folder().empty());
    return run.folder();
  }

 private:
  testsupport::ScratchDirectory scratch_;
};

TEST_F(Leftovers, ADeadRunsFolderGoesAndALiveRunsStays) {
  const fs::path dead = deadRunsFolder(parent());
  ASSERT_TRUE(fs::exists(dead / "texte.txt"));
  ASSERT_TRUE(fs::exists(dead / engine::kReadingFolderMark));
  OtherRun live(parent());
  ASSERT_FALSE(live.folder().empty());
  const auto mine = engine::ReadingFolder::make(parent());
  ASSERT_TRUE(mine);

  engine::removeLeftoverReadingFolders(parent());
  EXPECT_FALSE(present(dead));
  EXPECT_TRUE(fs::exists(live.folder() / "texte.txt"));
  EXPECT_TRUE(fs::is_directory(mine->path()));

  // Once the live run is killed too, its folder is a leftover like the first.
  live.kill();
  engine::removeLeftoverReadingFolders(parent());
  EXPECT_FALSE(present(live.folder()));
  EXPECT_TRUE(fs::is_directory(mine->path()));
}

// What is left alone, each in a parent of its own, and the one kind of folder from before the
// mark that goes.
struct AloneCase {
  const char* name;
  std::function<fs::path(const Leftovers&)> make;  // what is looked at
  bool removed;
};

class LeftAlone : public Leftovers, public testing::WithParamInterface<AloneCase> {
 public:
  static fs::path symbolicLink(const Leftovers& test) {
    fs::create_directory(test.parent() / "ailleurs");
    const fs::path target = test.deadRunsFolder(test.parent() / "ailleurs");
    fs::create_directory_symlink(target, test.parent() / "valpernoise-Lien00");
    return target / "texte.txt";
  }
  static fs::path withAFolderInside(const Leftovers& test) {
    const fs::path dead = test.deadRunsFolder(test.parent());
    fs::create_directory(dead / "dossier");
    return dead / "dossier";
  }
  static fs::path someoneElses(const Leftovers& test) {
    const fs::path dead = test.deadRunsFolder(test.parent());
    // Only root can give a folder away; anyone else cannot make this case.
    if (::geteuid() != 0 || ::chown(dead.c_str(), 65534, 65534) != 0) return {};
    return dead / "texte.txt";
  }
  static fs::path fifoMark(const Leftovers& test) {
    const fs::path folder = test.unmarked("valpernoise-Fifo00", fs::perms::owner_all);
    EXPECT_EQ(::mkfifo((folder / engine::kReadingFolderMark).c_str(), 0600), 0);
    return folder;
  }
};

TEST_P(LeftAlone, UnlessItIsAnEmptyFolderOfThisUsers) {
  const fs::path looked = GetParam().make(*this);
  if (looked.empty()) GTEST_SKIP() << "only root can make this case";
  ASSERT_TRUE(present(looked));
  engine::removeLeftoverReadingFolders(parent());
  EXPECT_EQ(present(looked), !GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LeftAlone,
    testing::Values(
        AloneCase{"empty_from_before_the_mark",
                  [](const Leftovers& test) {
                    return test.unmarked("valpernoise-Avant0", fs::perms::owner_all);
                  },
                  true},
        AloneCase{"not_empty_from_before_the_mark",
                  [](const Leftovers& test) {
                    return test.unmarked("valpernoise-Avant1", fs::perms::owner_all, {"texte.txt"});
                  },
                  false},
        AloneCase{"open_to_others",
                  [](const Leftovers& test) {
                    return test.unmarked("valpernoise-Ouvert", fs::perms::owner_all |
                                                                   fs::perms::group_read |
                                                                   fs::perms::group_exec);
                  },
                  false},
        AloneCase{"another_name",
                  [](const Leftovers& test) {
                    return test.unmarked("valpernoise-Autre-nom", fs::perms::owner_all);
                  },
                  false},
        AloneCase{"symbolic_link_to_a_dead_runs_folder", &LeftAlone::symbolicLink, false},
        AloneCase{"dead_runs_folder_holding_a_folder", &LeftAlone::withAFolderInside, false},
        AloneCase{"someone_elses_dead_run", &LeftAlone::someoneElses, false},
        AloneCase{"mark_that_is_a_fifo", &LeftAlone::fifoMark, false}),
    CaseName());

TEST_F(Leftovers, AHastyEndingRemovesTheLiveFolders) {
  const auto first = engine::ReadingFolder::make(parent());
  const auto second = engine::ReadingFolder::make(parent());
  ASSERT_TRUE(first && second);
  std::ofstream(first->path() / "texte.txt") << "lecture";
  const fs::path kept = parent() / "valpernoise-Garde0";
  fs::create_directory(kept);

  engine::removeReadingFoldersInHaste();
  EXPECT_FALSE(present(first->path()));
  EXPECT_FALSE(present(second->path()));
  EXPECT_TRUE(present(kept));
}

}  // namespace
