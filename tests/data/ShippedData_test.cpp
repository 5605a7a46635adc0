// The shipped knowledge base and card pictures: every card has its three texts, the menu's
// introduction and help are there, the meetings are numerous enough, and the 27 pictures lie
// beside the knowledge base, each with its copy for high-density screens.

#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"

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

TEST(ShippedData, MeetingsAreThereInNumbers) {
  std::ifstream source(std::filesystem::path(VP_KB_SOURCE_DIR) / "meetings.kvr");
  ASSERT_TRUE(source) << "meetings source missing";
  const std::regex keyLine(R"(^\[(9\d{10})\])");
  std::set<std::string> pairs;
  std::set<std::string> runs;
  for (std::string line; std::getline(source, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, keyLine)) continue;
    const std::string key = match[1];
    EXPECT_FALSE(paragraph(key).empty()) << "meeting " << key << " not found in kvr.dir";
    (key.ends_with("000000") ? pairs : runs).insert(key);
  }
  EXPECT_GE(pairs.size(), 80u);
  EXPECT_GE(runs.size(), 25u);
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
