// The shipped knowledge base and card pictures: every card has its three texts, the menu's
// introduction and help are there a record a line, the meetings are numerous enough to speak in
// most spreads and each ends its line, every text is set in French book typography, no wording
// is shared by many texts, and the 27 pictures lie beside the knowledge base, each with its copy
// for high-density screens.

#include <gtest/gtest.h>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "Fixtures.h"
#include "TextRules.h"
#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/RecordSource.h"
#include "tools/kvr/CardList.h"
#include "tools/kvr/Stats.h"

namespace {

const std::filesystem::path kDataDir = VP_DATA_BUILD_DIR;
const std::filesystem::path kKnowledgeBase = kDataDir / "kvr.dir";

// Each card's line for the day ahead.
constexpr std::string_view kSectionDay = "03000000";
constexpr auto kCardSections = {engine::kSectionName, engine::kSectionMeaning,
                                engine::kSectionAdvice, kSectionDay};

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

// The day's line is one or two sentences, with no advice and no line break of its own.
TEST(ShippedData, EveryCardHasItsLineForTheDay) {
  for (int card = 1; card <= 27; ++card) {
    const std::string key = engine::CardKey(cardNumber(card), kSectionDay);
    const QString text = QString::fromStdString(engine::cp1252ToUtf8(paragraph(key))).trimmed();
    EXPECT_GT(text.size(), 40) << key;
    EXPECT_LE(text.size(), 220) << key;
    EXPECT_FALSE(text.contains(u'\n') || text.contains(QStringLiteral("Conseil"))) << key;
    EXPECT_LE(text.count(QRegularExpression(QStringLiteral("[.!?…](\\s|$)"))), 2) << key;
  }
}

QString cardText(const QString& card, std::string_view section);

// The day's lines say something of their own: none repeats a phrase of its card's other texts, and
// no two open on the same three words.
TEST(ShippedData, DayLinesRepeatNeitherTheirCardNorEachOther) {
  std::map<QString, QStringList> openings;
  for (int card = 1; card <= 27; ++card) {
    const QString number = QString::fromStdString(cardNumber(card));
    const QString line = cardText(number, kSectionDay);
    for (auto section : {engine::kSectionMeaning, engine::kSectionAdvice}) {
      EXPECT_EQ(textrules::sharedPhrases(line, cardText(number, section)).join(u'/').toStdString(),
                std::string())
          << "card " << card << ", section " << section;
    }
    openings[textrules::words(line).mid(0, 3).join(u' ')].append(number);
  }
  for (const auto& [opening, cards] : openings) {
    EXPECT_EQ(cards.size(), 1) << "« " << opening.toStdString() << " » opens the lines of "
                               << cards.join(u' ').toStdString();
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
  EXPECT_GE(pairs.size(), 360u);  // 180 pairs, each in both orders
  EXPECT_GE(runs.size(), 25u);
}

// Nine spreads of five cards in ten find a meeting, every pair that has one has it in both orders,
// and every card that a card's text names has a meeting with that card in both orders.
TEST(ShippedData, MeetingsSpeakInMostSpreads) {
  std::string error;
  const auto cards = kvr::parseCardList(testsupport::readFile(VP_CARD_LIST), error);
  ASSERT_TRUE(cards) << error;
  const kvr::MeetingStats stats =
      kvr::measureMeetings(testsupport::readFile(kKnowledgeBase), *cards, {});
  const std::string printed = kvr::formatStats(stats, *cards);
  EXPECT_GE(stats.spreadsWithMeeting * 100, stats.settings.draws * 90) << printed;
  EXPECT_TRUE(stats.oneOrderOnly.empty()) << printed;
  EXPECT_TRUE(stats.missingPairings.empty()) << printed;
}

// Four rows of three cards in five find a meeting, so that the third card of Les Trois Lames is
// read with one most of the time.
TEST(ShippedData, MeetingsSpeakInMostRowsOfThree) {
  const std::string bytes = testsupport::readFile(kKnowledgeBase);
  const engine::MemoryRecords base(bytes);
  int rows = 0;
  int speaking = 0;
  for (int a = 1; a <= 27; ++a) {
    for (int b = 1; b <= 27; ++b) {
      for (int c = 1; c <= 27; ++c) {
        if (a == b || b == c || a == c) continue;
        const std::array<std::string, 3> row{cardNumber(a), cardNumber(b), cardNumber(c)};
        bool found = false;
        engine::writeMeetings(
            row,
            [&](const std::string& key) {
              std::string text;
              const bool here =
                  engine::lookupParagraph(base, key, engine::Layout::Joined, text).found;
              found = found || here;
              return here;
            },
            [](std::string_view) {});
        ++rows;
        if (found) ++speaking;
      }
    }
  }
  EXPECT_GE(speaking * 5, rows * 4) << speaking << " of " << rows << " rows";
}

// Every text a reading can show, by key: the cards' sections and the meetings.
std::map<std::string, QString> readingTexts() {
  std::map<std::string, QString> texts;
  for (int card = 1; card <= 27; ++card) {
    for (auto section : kCardSections) {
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

// The introduction and the help, a record a line as their window shows them: no line longer than
// a record's 79 characters, each broken where the next word would not have fitted in its record
// or at the end of a sentence, a list item or a heading (never short by hand); one empty line
// before a paragraph, two before a heading, which has its text right under it.
TEST(ShippedData, IntroductionAndHelpComeARecordALine) {
  constexpr qsizetype kRecordText = 79;
  for (auto key : {engine::kIntroductionKey, engine::kHelpKey}) {
    std::string bytes;
    engine::lookupParagraph(kKnowledgeBase, key, engine::Layout::Lines, bytes);
    QStringList lines =
        QString::fromStdString(engine::cp1252ToUtf8(bytes)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 10) << key;
    ASSERT_TRUE(lines.back().isEmpty()) << key;  // every record ends with a line break
    lines.removeLast();
    const auto heading = [](const QString& line) {
      return line.contains(QRegularExpression(QStringLiteral("\\p{L}"))) && line == line.toUpper();
    };
    qsizetype empties = 0;  // empty lines right before this one
    for (qsizetype i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      if (line.isEmpty()) {
        ++empties;
        continue;
      }
      const std::string where =
          std::string(key) + " line " + std::to_string(i) + ": " + line.toStdString();
      EXPECT_LE(line.size(), kRecordText) << where;
      EXPECT_TRUE(i == 0 ? empties == 0 : empties <= (heading(line) ? 2 : 1)) << where;
      EXPECT_TRUE(!heading(line) || i == 0 || empties == 2) << where;
      EXPECT_TRUE(i == 0 || empties != 2 || heading(line)) << where;
      const bool last = i + 1 == lines.size() || lines[i + 1].isEmpty();
      EXPECT_FALSE(heading(line) && last) << where;
      const bool ends = heading(line) || QStringLiteral(".:;!?…»").contains(line.back());
      if (last) {
        EXPECT_TRUE(ends) << where;
      } else if (!ends) {
        // A marked record holds its mark, a space or "µ", before its text.
        const qsizetype record = line.size() + (empties > 0 ? 1 : 0);
        const qsizetype nextWord = lines[i + 1].indexOf(u' ');
        EXPECT_GT(record + 1 + (nextWord < 0 ? lines[i + 1].size() : nextWord), kRecordText)
            << where << " (broken short)";
      }
      empties = 0;
    }
  }
}

std::vector<textrules::Card> deck() {
  std::string error;
  const auto cards = kvr::parseCardList(testsupport::readFile(VP_CARD_LIST), error);
  EXPECT_TRUE(cards) << error;
  std::vector<textrules::Card> deck;
  for (const auto& card : cards.value_or(std::vector<kvr::Card>{})) {
    deck.push_back({QString::fromStdString(card.number), QString::fromStdString(card.name)});
  }
  return deck;
}

// The meetings of the shipped base, each with the cards its text may speak of: a run's first
// three cards, as its key is looked up.
std::vector<textrules::Meeting> shippedMeetings() {
  const std::map<std::string, QString> texts = readingTexts();
  std::vector<textrules::Meeting> meetings;
  for (const std::string& key : meetingKeys()) {
    meetings.push_back({textrules::keyCards(QString::fromStdString(key)).mid(0, 3), texts.at(key)});
  }
  return meetings;
}

QString cardText(const QString& card, std::string_view section) {
  return QString::fromStdString(
      engine::cp1252ToUtf8(paragraph(engine::CardKey(card.toStdString(), section))));
}

// A meeting says something of its own: it copies no phrase of its cards' texts.
TEST(ShippedData, MeetingsTakeNoPhraseFromTheirCards) {
  for (const textrules::Meeting& meeting : shippedMeetings()) {
    for (const QString& card : meeting.cards) {
      for (auto section : {engine::kSectionMeaning, engine::kSectionAdvice, kSectionDay}) {
        EXPECT_EQ(textrules::sharedPhrases(meeting.text, cardText(card, section))
                      .join(u'/')
                      .toStdString(),
                  std::string())
            << card.toStdString() << " in " << meeting.text.left(60).toStdString();
      }
    }
  }
}

// A card's warning closes at most three of its meetings, and a run of four or five cards, read
// as soon as its first three lie in a row, names none of the cards after them.
TEST(ShippedData, MeetingsRepeatNoWarningAndNameOnlyTheirCards) {
  const std::vector<textrules::Card> cards = deck();
  const std::vector<textrules::Meeting> meetings = shippedMeetings();
  for (const auto& repeated : textrules::repeatedWarnings(meetings, cards, 3)) {
    ADD_FAILURE() << repeated.card.toStdString() << ": « " << repeated.words.toStdString()
                  << " » closes " << repeated.meetings << " of its meetings";
  }
  for (const textrules::Meeting& meeting : meetings) {
    EXPECT_EQ(textrules::cardsNamedOutside(meeting, cards).join(u'/').toStdString(), "")
        << meeting.cards.join(u' ').toStdString() << ": " << meeting.text.left(60).toStdString();
  }
}

// No text promises what a reading cannot know: an inheritance, a death, a cure or a birth.
TEST(ShippedData, NoTextAnnouncesADeathACureOrABirth) {
  for (const auto& [key, text] : readingTexts()) {
    EXPECT_EQ(textrules::announcedEvents(text).join(u'/').toStdString(), "") << "under " << key;
  }
}

TEST(ShippedData, NoFrameIsUsedByManyTexts) {
  std::set<QString> unique;  // a pair's text is stored under its two keys
  for (const auto& [key, text] : readingTexts()) unique.insert(text);
  const auto counts =
      textrules::frameCounts(textrules::frames(deck()), QStringList(unique.begin(), unique.end()));
  for (const auto& [frame, count] : counts) EXPECT_LE(count, 10) << frame.toStdString();
}

// L’Homme and La Femme meet the same cards.
TEST(ShippedData, HommeAndFemmeMeetTheSameCards) {
  const std::vector<textrules::Meeting> meetings = shippedMeetings();
  const auto partners = [&](const char* card, const char* other) {
    QStringList list;
    for (const QString& partner :
         textrules::pairPartners(meetings, QString::fromUtf8(card), QString::fromUtf8(other))) {
      list.append(partner);
    }
    return list.join(u' ').toStdString();
  };
  EXPECT_EQ(partners("01", "02"), partners("02", "01"));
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
