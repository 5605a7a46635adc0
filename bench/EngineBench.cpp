// The knowledge-base lookup and one whole card reading, on a generated base of a few thousand
// records in a scratch working directory.

#include <benchmark/benchmark.h>

#include <random>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/Lancement.h"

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

// A working directory with the generated base, and a run's shared state using it.
struct Bench {
  Bench() {
    testsupport::writeKnowledgeBase("kvr.dir", generatedBase());
    lancement.BuildDeck(0);
    for (int k = 1; k <= 5; ++k) lancement.DrawPosition(k);
  }
  testsupport::ScratchDirectory dir;
  engine::Lancement lancement;
};

void lookUp(benchmark::State& state, const std::vector<std::string>& keys) {
  Bench bench;
  auto& lancement = bench.lancement;
  lancement.OpenReadingFile("texte.txt");
  std::size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    lancement.LookupKey(lancement.KnowledgeBaseName, keys[i++ % keys.size()], found);
    if (i % 4096 == 0) {  // keep the reading file small
      state.PauseTiming();
      lancement.OpenReadingFile("texte.txt");
      state.ResumeTiming();
    }
  }
  lancement.CollectReadingFile("texte.txt");
  state.counters["found"] = found;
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
  for (auto _ : state) {
    lancement.OpenReadingFile(lancement.ReadingFileName);
    lancement.WriteCardSections(5);
    lancement.LookupMeetings(1);
    lancement.CollectReadingFile(lancement.ReadingFileName);
    benchmark::DoNotOptimize(lancement.ReadingBuffer.data());
  }
  state.counters["bytes"] = static_cast<double>(lancement.ReadingBuffer.size());
}
BENCHMARK(BM_CardReading);

}  // namespace

BENCHMARK_MAIN();
