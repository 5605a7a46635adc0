#include "LifetimeJournal.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "cross/CrossState.h"
#include "engine/GameDescription.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/games/Cross.h"
#include "engine/games/Question.h"
#include "journal/JournalStore.h"
#include "question/QuestionTexts.h"

namespace bench {

namespace {

using engine::GameKind;

// Holds the game in progress as the engine last told it.
class LastGame : public engine::GameJournal {
 public:
  long long add(const engine::GameRecord& game) override {
    game_ = game;
    return 1;
  }
  void update(long long, const engine::GameRecord& game) override { game_ = game; }
  std::optional<engine::GameRecord> game_;
};

// The Cross as its screen plays it: the five cards, each read and shown under its caption, the
// fifth with the meetings of the five; then `complements` of their complements and the
// synthesis.
void playCross(engine::Lancement& lancement, int complements) {
  lancement.BeginGame(GameKind::Cross);
  std::string synthesis;
  const auto draw = [&](int k, const engine::PositionRange& row, std::string_view top) {
    lancement.DrawPosition(k);
    const std::string& reading = lancement.ReadPosition(k, k == row.last ? &row : nullptr);
    lancement.NoteShown(std::string(engine::describe(GameKind::Cross).place(k)->caption),
                        std::string(top) + reading);
    const int rank = row.rank(k);
    synthesis = row.first == 1 ? cross::extendSynthesis(rank, synthesis, reading)
                               : cross::complementSynthesis(rank, synthesis, reading);
  };
  for (int k = engine::kCrossRow.first; k <= engine::kCrossRow.last; ++k) {
    draw(k, engine::kCrossRow, "");
  }
  for (int r = 1; r <= complements; ++r) {
    draw(engine::kCrossComplements.at(r), engine::kCrossComplements, engine::kCrLf);
  }
  lancement.NoteShown(std::string(engine::describe(GameKind::Cross).synthesisCaption), synthesis);
  lancement.EndGame();
}

// The Question game of a player of either sex: their card and the subject's above, the status's
// for a married player; the five drawn cards read together, the fifth with the meetings of the
// five; the complements, all of them, in every other game.
void playQuestion(engine::Lancement& lancement, int n) {
  lancement.BeginGame(GameKind::Question);
  const bool married = n % 3 == 0;
  const int subject = n % static_cast<int>(question::kQuestionCaptions.size());
  lancement.NoteSetup({std::string(question::kSexCaptions[n % 2]),
                       std::string(question::kQuestionCaptions[static_cast<std::size_t>(subject)]),
                       married ? std::string(question::kMaritalCaptions[1]) : std::string()});
  const int upper[] = {1 + n % 2, 3 + subject, 11 + n % 5};
  for (int k = 1; k <= (married ? 3 : 2); ++k) {
    lancement.SetPosition(k, lancement.FindDeckSlot(engine::twoDigitNumber(upper[k - 1])));
    lancement.NoteCard(k);
  }
  const auto readRun = [&](const engine::PositionRange& run, std::string& text, auto add) {
    for (int k = run.first; k <= run.last; ++k) lancement.DrawPosition(k);
    for (int k = run.first; k <= run.last; ++k) {
      if (lancement.SlotAt(k) > 0) {
        add(text, k, lancement.ReadPosition(k, k == run.last ? &run : nullptr));
      }
    }
  };
  const std::string caption(engine::describe(GameKind::Question).synthesisCaption);
  std::string drawn;
  readRun(engine::kQuestionDrawn, drawn, question::addCardReading);
  lancement.NoteShown(caption, drawn);
  if (n % 2 == 0) {
    std::string complements;
    for (int k = engine::kQuestionUpperComplements.first;
         k <= engine::kQuestionUpperComplements.last; ++k) {
      if (lancement.SlotAt(engine::describe(GameKind::Question).place(k)->completes) == 0) continue;
      lancement.DrawPosition(k);
      question::addComplementReading(complements, k, lancement.ReadPosition(k, nullptr));
    }
    readRun(engine::kQuestionDrawnComplements, complements, question::addComplementReading);
    lancement.NoteShown(caption, complements);
  }
  lancement.EndGame();
}

}  // namespace

QString lifetimeJournal(const std::filesystem::path& folder, int games,
                        const std::filesystem::path& knowledgeBaseFolder) {
  std::filesystem::create_directories(folder);
  // Named after what it holds, so that a change here writes it again under a new name.
  const std::string name = "journal-" + std::to_string(games) + "-games-v2";
  const QString file = QString::fromStdString((folder / (name + ".sqlite")).string());
  const std::filesystem::path written = folder / (name + ".written");
  if (std::filesystem::exists(written)) return file;
  for (const QString& part : {file, file + "-wal", file + "-shm"}) QFile::remove(part);

  std::fprintf(stderr, "Writing a journal of %d games in %s…\n", games, folder.c_str());
  journal::JournalStore store(file, [](const engine::Problem& problem) {
    throw std::runtime_error("journal: " + problem.subject + " " + problem.detail);
  });
  engine::Lancement lancement(engine::makeSeededRandom(1));
  lancement.dataFolders().set({knowledgeBaseFolder});
  lancement.problems().listen([](const engine::Problem& problem) {
    throw std::runtime_error("knowledge base: " + problem.subject);
  });
  LastGame last;
  lancement.SetJournal(&last);
  for (int n = 0; n < games; ++n) {
    lancement.BuildDeck(0);
    if (n % 2 == 0) {
      playCross(lancement, n % 6);
    } else {
      playQuestion(lancement, n);
    }
    // Played over the years before now: a game every two and a half hours, evenly.
    last.game_->playedAt = engine::localDateTime(std::chrono::system_clock::now() -
                                                 std::chrono::seconds(9000LL * (games - n)));
    store.add(*last.game_);
  }
  std::FILE* mark = std::fopen(written.c_str(), "w");
  if (mark) std::fclose(mark);
  return file;
}

}  // namespace bench
