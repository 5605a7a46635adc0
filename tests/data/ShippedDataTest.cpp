// The shipped knowledge base and card pictures: every card has its three texts, the menu's
// introduction and help are there, the meetings are numerous enough to speak in most spreads and
// each starts on a line of its own, and the 27 pictures lie beside the knowledge base, each with
// its copy for high-density screens.

#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "Fixtures.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "tools/kvr/CardList.h"
#include "tools/kvr/Stats.h"

namespace {

const std::filesystem::path kDataDir = VP_DATA_BUILD_DIR;
const std::filesystem::path kKnowledgeBase = kDataDir / "kvr.dir";

std::string cardNumber(int card) {
  return (card < 10 ? "0" : "") + std::to_string(card);
}

// The paragraph under `key`, or "" when the key is absent.
std::string paragraph(std::string_view key) {
  std::string text;
  engine::lookupParagraph(kKnowledgeBase, key, engine::Layout::Joined, text);
  return text;
}

TEST(ShippedData, EveryCardHasItsThreeSections) {
  for (int card = 1; card <= 27; ++card) {
    for (auto section : {engine::kSectionName, engine::kSectionMeaning, engine::kSectionAdvice}) {
      const std::string key = engine::CardKey(cardNumber(card), section);
      EXPECT_GT(paragraph(key).size(), 20u) << "no text under " << key;
    }
  }
}

TEST(ShippedData, IntroductionAndHelpArePresent) {
  EXPECT_GT(paragraph(engine::kIntroductionKey).size(), 200u);
  EXPECT_GT(paragraph(engine::kHelpKey).size(), 500u);
}

// Every meeting of the source is in kvr.dir and starts on a new line, so that the meetings of
// one spread never run on as one paragraph.
TEST(ShippedData, MeetingsAreThereInNumbers) {
  std::ifstream source(std::filesystem::path(VP_KB_SOURCE_DIR) / "meetings.kvr");
  ASSERT_TRUE(source) << "meetings source missing";
  const std::regex key(R"(\[(9\d{10})\])");
  std::set<std::string> pairs;
  std::set<std::string> runs;
  for (std::string line; std::getline(source, line);) {
    if (!line.starts_with('[')) continue;
    for (std::sregex_iterator match(line.begin(), line.end(), key), end; match != end; ++match) {
      const std::string meeting = (*match)[1];
      EXPECT_TRUE(paragraph(meeting).starts_with("\r\n")) << "meeting " << meeting;
      (meeting.ends_with("000000") ? pairs : runs).insert(meeting);
    }
  }
  EXPECT_GE(pairs.size(), 230u);
  EXPECT_GE(runs.size(), 25u);
}

// Most spreads of five cards find a meeting, every pair that has one has it in both orders, and
// every card that a card's text names has a meeting with that card in both orders.
TEST(ShippedData, MeetingsSpeakInMostSpreads) {
  std::string error;
  const auto cards = kvr::parseCardList(testsupport::readFile(VP_CARD_LIST), error);
  ASSERT_TRUE(cards) << error;
  const kvr::MeetingStats stats =
      kvr::measureMeetings(kKnowledgeBase, testsupport::readFile(kKnowledgeBase), *cards, {});
  const std::string printed = kvr::formatStats(stats, *cards);
  EXPECT_GE(stats.spreadsWithMeeting * 100, stats.settings.draws * 80) << printed;
  EXPECT_TRUE(stats.oneOrderOnly.empty()) << printed;
  EXPECT_TRUE(stats.missingPairings.empty()) << printed;
}

TEST(ShippedData, CardPicturesLieBesideTheKnowledgeBase) {
  ASSERT_TRUE(std::filesystem::exists(kKnowledgeBase));
  for (int card = 1; card <= 27; ++card) {
    for (const auto& [suffix, size] :
         {std::pair("", QSize(203, 352)), std::pair("@2x", QSize(406, 704))}) {
      const auto file = kDataDir / ("kvr" + cardNumber(card) + suffix + ".jpg");
      QImage picture;
      ASSERT_TRUE(picture.load(QString::fromStdString(file.string()), "JPEG")) << file;
      EXPECT_EQ(picture.size(), size) << file;
    }
  }
}

}  // namespace
