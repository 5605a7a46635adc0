// The knowledge-base lookup, one whole card reading and one fifth card of the Cross with its
// meetings: on a generated base of a few thousand records in a scratch working directory, and on
// the knowledge base that the game ships (BM_Shipped...).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdexcept>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"
#include "engine/games/Cross.h"

namespace {

using testsupport::Paragraph;

// Six records for each section of each card, three for each pair of cards, two for 500 runs of
// three cards: about 3600 records.
std::vector<Paragraph> generatedBase() {
  const std::string words = "Une ligne de texte ordinaire, assez longue pour remplir un record.";
  std::vector<Paragraph> paragraphs;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    for (const auto section :
         {engine::kSectionName, engine::kSectionMeaning, engine::kSectionAdvice}) {
      paragraphs.push_back({engine::CardKey(engine::twoDigitNumber(card), section),
                            {words, words, " " + words, words, "µ" + words, words}});
    }
    for (int other = 1; other <= engine::kCardCount; ++other) {
      if (other == card) continue;
      const std::vector<std::string> pair{engine::twoDigitNumber(card),
                                          engine::twoDigitNumber(other)};
      paragraphs.push_back({engine::MeetingKey(pair), {words, words, words}});
    }
  }
  std::mt19937 generator(27);
  std::uniform_int_distribution<int> anyCard(1, engine::kCardCount);
  std::vector<std::string> seen;
  while (seen.size() < 500) {
    const std::vector<std::string> run{engine::twoDigitNumber(anyCard(generator)),
                                       engine::twoDigitNumber(anyCard(generator)),
                                       engine::twoDigitNumber(anyCard(generator))};
    const std::string key = engine::MeetingKey(run);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    paragraphs.push_back({key, {words, words}});
  }
  return paragraphs;
}

// A working directory with the generated base, and a run's shared state using it, with the
// same five cards drawn each time.
struct Bench {
  Bench() {
    testsupport::writeKnowledgeBase("kvr.dir", generatedBase());
    lancement.BuildDeck(0);
    for (int k = 1; k <= 5; ++k) lancement.DrawPosition(k);
  }
  testsupport::ScratchDirectory dir;
  engine::Lancement lancement{engine::makeSeededRandom(27)};
};

// Open, the fifth position's two sections, the meetings of positions 1 to 5, collect and delete.
const std::string& readFifthCard(engine::Lancement& lancement) {
  const std::string& reading = lancement.ReadPosition(5, &engine::kCrossRow);
  benchmark::DoNotOptimize(reading.data());
  return reading;
}

void lookUp(benchmark::State& state, const std::vector<std::string>& keys) {
  testsupport::ScratchDirectory dir;
  testsupport::writeKnowledgeBase("kvr.dir", generatedBase());
  testsupport::CycleRun run;
  run.cycle.open("texte.txt");
  std::size_t i = 0;
  bool found = false;
  for (auto _ : state) {
    found = run.cycle.lookUp(keys[i++ % keys.size()]);
    if (i % 4096 == 0) {  // keep the reading file small
      state.PauseTiming();
      run.cycle.open("texte.txt");
      state.ResumeTiming();
    }
  }
  run.cycle.collect("texte.txt");
  state.counters["found"] = found ? 1 : 0;
}

void BM_LookupKeyFound(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    keys.push_back(engine::CardKey(engine::twoDigitNumber(card), engine::kSectionMeaning));
  }
  lookUp(state, keys);
}
BENCHMARK(BM_LookupKeyFound);

void BM_LookupKeyAbsent(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    keys.push_back(engine::CardKey(engine::twoDigitNumber(card), "05000000"));
  }
  lookUp(state, keys);
}
BENCHMARK(BM_LookupKeyAbsent);

// Open, the card's two sections, the meetings of the five positions, collect and delete.
void BM_CardReading(benchmark::State& state) {
  Bench bench;
  auto& lancement = bench.lancement;
  std::size_t bytes = 0;
  for (auto _ : state) bytes = readFifthCard(lancement).size();
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CardReading);

// --- The shipped knowledge base, read where the build puts it.

// Finds the shipped base in `folders`; a problem stops the benchmark, since a benchmark of a broken
// base measures nothing.
void shipped(engine::DataFolders& folders, engine::ProblemTeller& problems) {
  folders.set({std::filesystem::path(VP_SHIPPED_KNOWLEDGE_BASE).parent_path()});
  problems.listen(
      [](const engine::Problem& problem) { throw std::runtime_error(problem.subject); });
}

// A run's shared state reading the shipped base, with five cards drawn in a fixed order.
struct ShippedBench {
  ShippedBench() : lancement(testsupport::sequence({0.13f, 0.71f, 0.42f, 0.97f, 0.28f, 0.55f})) {
    shipped(lancement.dataFolders(), lancement.problems());
    lancement.BuildDeck(0);
    for (int k = 1; k <= 5; ++k) lancement.DrawPosition(k);
  }
  engine::Lancement lancement;
};

// Looks up the key of `section` of each card in turn; every lookup must find its key, or none.
void shippedLookUp(benchmark::State& state, std::string_view section, bool found) {
  testsupport::CycleRun run;
  shipped(run.folders, run.problems);
  std::vector<std::string> keys;
  for (int card = 1; card <= engine::kCardCount; ++card) {
    keys.push_back(engine::CardKey(engine::twoDigitNumber(card), section));
  }
  run.cycle.open("texte.txt");
  std::size_t i = 0;
  bool asExpected = true;
  for (auto _ : state) {
    asExpected = run.cycle.lookUp(keys[i++ % keys.size()]) == found && asExpected;
    if (i % 4096 == 0) {  // keep the reading file small
      state.PauseTiming();
      run.cycle.open("texte.txt");
      state.ResumeTiming();
    }
  }
  run.cycle.collect("texte.txt");
  if (!asExpected) state.SkipWithError(found ? "a key was not found" : "a key was found");
}

void BM_ShippedLookupKeyFound(benchmark::State& state) {
  shippedLookUp(state, engine::kSectionMeaning, true);
}
BENCHMARK(BM_ShippedLookupKeyFound);

void BM_ShippedLookupKeyAbsent(benchmark::State& state) {
  shippedLookUp(state, "05000000", false);
}
BENCHMARK(BM_ShippedLookupKeyAbsent);

// One card of a game: open, the card's two sections, collect and delete.
void BM_ShippedCardReading(benchmark::State& state) {
  ShippedBench bench;
  auto& lancement = bench.lancement;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string& reading = lancement.ReadPosition(1, 0);
    benchmark::DoNotOptimize(reading.data());
    bytes = reading.size();
  }
  // Both sections of every card have text.
  if (bytes < 100) state.SkipWithError("the card has no text");
}
BENCHMARK(BM_ShippedCardReading);

// The fifth card of the Cross: its two sections and the meetings of the five cards.
void BM_ShippedCrossFifthCard(benchmark::State& state) {
  ShippedBench bench;
  auto& lancement = bench.lancement;
  bool meetings = false;
  for (auto _ : state) {
    meetings = readFifthCard(lancement).find("Signification de rencontres") != std::string::npos;
  }
  if (!meetings) {
    state.SkipWithError("the reading has no meetings");
  }
}
BENCHMARK(BM_ShippedCrossFifthCard);

}  // namespace

BENCHMARK_MAIN();
