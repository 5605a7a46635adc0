// The shipped knowledge base and card pictures: every card has its three texts, the menu's
// introduction and help are there as paragraphs that their window wraps, the meetings are
// numerous enough to speak in most spreads and each ends its line, every text is set in French
// book typography, no wording is shared by many texts, and the 27 pictures lie beside the
// knowledge base, each with its copy for high-density screens.

#include <gtest/gtest.h>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "Fixtures.h"
#include "engine/Cp1252.h"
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

// The meeting keys of the source, each as written in its key line.
std::vector<std::string> meetingKeys() {
  std::ifstream source(std::filesystem::path(VP_KB_SOURCE_DIR) / "meetings.kvr");
  EXPECT_TRUE(source) << "meetings source missing";
  const std::regex key(R"(\[(9\d{10})\])");
  std::vector<std::string> keys;
  for (std::string line; std::getline(source, line);) {
    if (!line.starts_with('[')) continue;
    for (std::sregex_iterator match(line.begin(), line.end(), key), end; match != end; ++match) {
      keys.push_back((*match)[1]);
    }
  }
  return keys;
}

// Every meeting of the source is in kvr.dir and ends its line: the first meeting of a spread
// starts right under the heading the game writes, and the next ones each on a line of their own.
TEST(ShippedData, MeetingsAreThereInNumbers) {
  std::set<std::string> pairs;
  std::set<std::string> runs;
  for (const std::string& meeting : meetingKeys()) {
    const std::string text = paragraph(meeting);
    EXPECT_FALSE(text.starts_with("\r\n") || text.starts_with(" ")) << "meeting " << meeting;
    EXPECT_TRUE(text.ends_with("\r\n ")) << "meeting " << meeting;
    EXPECT_EQ(text.find("\r\n"), text.size() - 3) << "meeting " << meeting;
    (meeting.ends_with("000000") ? pairs : runs).insert(meeting);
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
      kvr::measureMeetings(testsupport::readFile(kKnowledgeBase), *cards, {});
  const std::string printed = kvr::formatStats(stats, *cards);
  EXPECT_GE(stats.spreadsWithMeeting * 100, stats.settings.draws * 80) << printed;
  EXPECT_TRUE(stats.oneOrderOnly.empty()) << printed;
  EXPECT_TRUE(stats.missingPairings.empty()) << printed;
}

// Every text a reading can show, by key: the cards' three sections and the meetings.
std::map<std::string, QString> readingTexts() {
  std::map<std::string, QString> texts;
  for (int card = 1; card <= 27; ++card) {
    for (auto section : {engine::kSectionName, engine::kSectionMeaning, engine::kSectionAdvice}) {
      const std::string key = engine::CardKey(cardNumber(card), section);
      texts[key] = QString::fromStdString(engine::cp1252ToUtf8(paragraph(key)));
    }
  }
  for (const std::string& key : meetingKeys()) {
    texts[key] = QString::fromStdString(engine::cp1252ToUtf8(paragraph(key)));
  }
  return texts;
}

// Why `text` breaks French book typography, or "" when it keeps it: ’ for an apostrophe, « »
// for quotations, … for an ellipsis, a no-break space before ; : ! ? » and after «.
QString typographyFault(const QString& text) {
  const QChar noBreak(0x00A0);
  if (text.contains(u'\'')) return QStringLiteral("a straight apostrophe");
  if (text.contains(u'"')) return QStringLiteral("a straight quotation mark");
  if (text.contains(QStringLiteral("..."))) return QStringLiteral("three dots for an ellipsis");
  if (text.contains(QRegularExpression(QStringLiteral("[ \u00A0]{2}")))) {
    return QStringLiteral("two spaces in a row");
  }
  bool quoting = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QString where =
        QStringLiteral(" at «%1»").arg(text.mid(std::max<qsizetype>(0, i - 12), 24));
    if (QStringLiteral(";:!?»").contains(c) && (i == 0 || text[i - 1] != noBreak) &&
        !(c != u'»' && i > 0 && QStringLiteral("!?…").contains(text[i - 1]))) {
      return QStringLiteral("no no-break space before ") + c + where;
    }
    if (c == u'«' && (i + 1 == text.size() || text[i + 1] != noBreak)) {
      return QStringLiteral("no no-break space after «") + where;
    }
    if (c == u'«' || c == u'»') {
      if (quoting == (c == u'«')) return QStringLiteral("unbalanced quotation marks") + where;
      quoting = c == u'«';
    }
  }
  if (quoting) return QStringLiteral("a quotation left open");
  return {};
}

TEST(ShippedData, EveryTextKeepsFrenchBookTypography) {
  std::map<std::string, QString> texts = readingTexts();
  for (auto key : {engine::kIntroductionKey, engine::kHelpKey}) {
    texts[std::string(key)] = QString::fromStdString(engine::cp1252ToUtf8(paragraph(key)));
  }
  for (const auto& [key, text] : texts) {
    EXPECT_EQ(typographyFault(text), QString()) << "under " << key;
  }
  // The card list names the cards as the texts do.
  std::string error;
  const auto cards = kvr::parseCardList(testsupport::readFile(VP_CARD_LIST), error);
  ASSERT_TRUE(cards) << error;
  for (const auto& card : *cards) {
    EXPECT_EQ(typographyFault(QString::fromStdString(card.name)), QString()) << card.name;
    const QString names = texts.at(engine::CardKey(card.number, engine::kSectionName));
    EXPECT_TRUE(names.startsWith(QString::fromStdString(card.name) + QStringLiteral(" — ")))
        << card.name;
  }
}

// A card's meaning and its fuller description each end with one line of advice.
TEST(ShippedData, EachCardSectionEndsWithOneAdvice) {
  const QString advice = QStringLiteral("Conseil\u00A0: ");
  for (int card = 1; card <= 27; ++card) {
    for (auto section : {engine::kSectionMeaning, engine::kSectionAdvice}) {
      const std::string key = engine::CardKey(cardNumber(card), section);
      const QString text = QString::fromStdString(engine::cp1252ToUtf8(paragraph(key)));
      EXPECT_EQ(text.count(advice), 1) << key;
      const QString lastLine = text.mid(text.lastIndexOf(QStringLiteral("\r\n")) + 2);
      EXPECT_TRUE(lastLine.startsWith(advice) && lastLine.size() > advice.size() + 10) << key;
    }
  }
}

// No template shared across texts: no run of five words appears in more than three texts, and
// the hedge « tend à » in at most five.
TEST(ShippedData, NoWordingIsSharedByManyTexts) {
  const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}’-]+"));
  std::map<QString, std::string> texts;  // a pair's text is stored under its two keys
  for (const auto& [key, text] : readingTexts()) texts.emplace(text, key);
  std::map<QString, std::set<std::string>> runs;
  int hedged = 0;
  for (const auto& [text, key] : texts) {
    const QStringList words = text.toLower().split(notWord, Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 5 <= words.size(); ++i) {
      runs[words.mid(i, 5).join(u' ')].insert(key);
    }
    if (text.contains(QRegularExpression(QStringLiteral("\\btend(ent)?\\s+à\\s")))) ++hedged;
  }
  for (const auto& [run, keys] : runs) {
    EXPECT_LE(keys.size(), 3u) << run.toStdString() << " in " << *keys.begin() << "...";
  }
  EXPECT_LE(hedged, 5);
}

// The introduction and the help are paragraphs that their window wraps: every line ends a
// sentence, a list item or a heading (capitals), one empty line sets paragraphs apart, and a
// heading has an empty line before it and its text right under it.
TEST(ShippedData, IntroductionAndHelpFlowAsParagraphs) {
  for (auto key : {engine::kIntroductionKey, engine::kHelpKey}) {
    std::string bytes;
    engine::lookupParagraph(kKnowledgeBase, key, engine::Layout::Paragraphs, bytes);
    const QStringList lines =
        QString::fromStdString(engine::cp1252ToUtf8(bytes)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5) << key;
    EXPECT_TRUE(lines.back().isEmpty()) << key;  // the text ends with a line break
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      const QString& line = lines[i];
      const bool heading = !line.isEmpty() && line == line.toUpper();
      if (line.isEmpty()) {
        EXPECT_TRUE(i > 0 && !lines[i - 1].isEmpty() && !lines[i + 1].isEmpty())
            << key << " line " << i;
      } else if (heading) {
        EXPECT_TRUE(i == 0 || lines[i - 1].isEmpty()) << key << " heading " << line.toStdString();
        EXPECT_FALSE(lines[i + 1].isEmpty()) << key << " heading " << line.toStdString();
      } else {
        EXPECT_TRUE(QStringLiteral(".:;!?…»").contains(line.back()))
            << key << " breaks inside a sentence: " << line.toStdString();
      }
    }
  }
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
