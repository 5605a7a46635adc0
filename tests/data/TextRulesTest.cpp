// The checkers of the editorial rules, each fed a small broken text and its mended copy.

#include <gtest/gtest.h>

#include "TextRules.h"

namespace {

using textrules::Card;
using textrules::Meeting;

// The names cover three of the articles that noun() removes: « L’ », « La » and « Le ».
const std::vector<Card> kDeck = {{QStringLiteral("01"), QStringLiteral("L’Homme")},
                                 {QStringLiteral("02"), QStringLiteral("La Femme")},
                                 {QStringLiteral("19"), QStringLiteral("Le Rempart")},
                                 {QStringLiteral("24"), QStringLiteral("Le Labyrinthe")},
                                 {QStringLiteral("27"), QStringLiteral("Le Phare")}};

// The phrases are expected in lower case, without punctuation, in the order the meeting gives
// them.
struct SharedCase {
  const char* meeting;
  const char* card;
  QStringList shared;
};

TEST(TextRules, SharedPhrasesNeedFourWordsAndTwoLongOnes) {
  // The first meeting has seven words, hence four runs; only the two that hold both « nouvelles »
  // and « arrivent » have two long words. In the second, the card's capitals make no difference,
  // and « abri », with four letters, is not long.
  const SharedCase cases[] = {
      {"Puis des nouvelles qui arrivent de loin.",
       "Des nouvelles qui arrivent de loin, enfin.",
       {QStringLiteral("des nouvelles qui arrivent"), QStringLiteral("nouvelles qui arrivent de")}},
      {"Que l’abri devienne clôture.",
       "L’ABRI DEVIENNE CLÔTURE !",
       {QStringLiteral("l abri devienne clôture")}},
      {"Une tâche menée vite.", "Une tâche menée à bien.", {}},     // three words only
      {"Il y a de la vie ici.", "Il y a de la vie là.", {}},        // no long words
      {"Un courrier tarde.", "Un courrier qui tarde encore.", {}},  // the words are not in a row
  };
  for (const SharedCase& c : cases) {
    EXPECT_EQ(textrules::sharedPhrases(QString::fromUtf8(c.meeting), QString::fromUtf8(c.card)),
              c.shared)
        << c.meeting;
  }
}

TEST(TextRules, KeysAndSentencesAreCut) {
  // Three cards are read before the first 00.
  EXPECT_EQ(textrules::keyCards(QStringLiteral("90805010000")),
            QStringList({QStringLiteral("08"), QStringLiteral("05"), QStringLiteral("01")}));
  // Here the 00 comes after two cards, as in a pair.
  EXPECT_EQ(textrules::keyCards(QStringLiteral("90127000000")),
            QStringList({QStringLiteral("01"), QStringLiteral("27")}));
  // The line break and space at the end are cut first; then the « ? » is the last mark with text
  // after it.
  EXPECT_EQ(textrules::lastSentence(QStringLiteral("Un mur. Une porte ? Enfin l’abri.\r\n ")),
            QStringLiteral("Enfin l’abri."));
  // Nothing follows the ellipsis, so no cut is found and the whole text comes back.
  EXPECT_EQ(textrules::lastSentence(QStringLiteral("Une seule phrase…")),
            QStringLiteral("Une seule phrase…"));
}

// A meeting of card 19, the Rempart, with `partner`.
Meeting rempart(const QString& partner, const QString& text) {
  return {{QStringLiteral("19"), partner}, text};
}

TEST(TextRules, AWarningClosingFourMeetingsOfACardIsFound) {
  // The last sentence leaves four words to pair: « veillez », « seulement », « reste » and «
  // ouvert ». « abri » is too short.
  const QString warning =
      QStringLiteral("Une porte. Veillez seulement à ce que l’abri reste ouvert.");
  // The added openings make the three texts differ, so each counts, while their last sentence
  // stays the same.
  std::vector<Meeting> meetings = {
      rempart(QStringLiteral("01"), warning),
      rempart(QStringLiteral("02"), QStringLiteral("Un toit. ") + warning),
      rempart(QStringLiteral("24"), QStringLiteral("Un mur. ") + warning),
  };
  // The same text under a pair's two keys counts once, and the card's name is no warning.
  meetings.push_back(meetings.front());
  // Once « rempart » is dropped as a card name, « veille » stands alone and makes no pair. Were it
  // kept, « rempart veille » would close four meetings and break the next expectation.
  for (const char* opening : {"Un. ", "Deux. ", "Trois. ", "Quatre. "}) {
    meetings.push_back(rempart(QStringLiteral("27"),
                               QString::fromUtf8(opening) + QStringLiteral("Le Rempart veille.")));
  }
  // Four meetings carry the warning but only three texts differ, and 3 is not more than the limit.
  EXPECT_TRUE(textrules::repeatedWarnings(meetings, kDeck, 3).empty());

  // A fourth distinct text takes the count to 4. Card 27 has this warning only once, so card 19
  // alone is reported.
  meetings.push_back(rempart(QStringLiteral("27"), QStringLiteral("Au loin. ") + warning));
  const auto repeated = textrules::repeatedWarnings(meetings, kDeck, 3);
  // An empty result would let the loop below pass without checking anything.
  ASSERT_FALSE(repeated.empty());
  for (const auto& found : repeated) {
    EXPECT_EQ(found.card, QStringLiteral("19"));
    EXPECT_EQ(found.meetings, 4);
  }
  // The two words stand in sorted order, not in that of the sentence, where « seulement » comes
  // first.
  EXPECT_TRUE(std::any_of(repeated.begin(), repeated.end(), [](const auto& found) {
    return found.words == QStringLiteral("ouvert seulement");
  }));
}

// `frame` must repeat a name given by frames() exactly; `with` holds the turn of phrase and
// `without` a near miss.
struct FrameCase {
  const char* frame;
  const char* with;
  const char* without;
};

TEST(TextRules, EachFrameIsFoundAndItsNeighboursAreNot) {
  // Each near miss breaks one condition of its pattern: in « Derrière la porte, le Rempart attend
  // » the noun does not follow the preposition, and in « Une demande arrive » the word is a noun.
  const FrameCase cases[] = {
      {"a colon and a list of three", "Il y a tout\u00A0: un toit, un mur et une porte.",
       "Conseil\u00A0: tenez vos comptes, et pesez chaque engagement."},
      {"a colon and a list of three", "Choisissez\u00A0: partir, rester, ou attendre.",
       "Un seul choix\u00A0: partir. Puis rester, ou attendre."},
      {"a preposition and a card", "Un pas. Devant le Rempart, il hésite.",
       "Un pas. Devant le rempart de la ville, il hésite."},
      {"a preposition and a card", "Face à l’Homme, elle se tait.",
       "Avec patience, l’Homme avance."},
      {"a preposition and a card", "Derrière le Rempart, on attend.",
       "Derrière la porte, le Rempart attend."},
      {"« demande » for requires", "Ce projet demande du temps.",
       "Une demande arrive. Elle se demande pourquoi. Demandez-vous."},
      {"« a son heure », « a son prix »", "Chaque chose a son heure.",
       "Il a son idée sur le prix."},
      {"« finit par »", "La patience finit par payer.", "Tout finit, par chance."},
      {"« Il est question », « Il s’agit »", "Un mot. Il s’agit d’un départ.",
       "Un mot dont il est question ici."},
      {"« … et … parlent de »", "Un mot. L’Homme et le Phare parlent d’un départ.",
       "Le Phare et l’Homme se parlent. L’Homme et ses amis parlent de tout."},
      {"« … et … parlent de »", "Le Rempart et la Femme parlent de confiance.",
       "Le Rempart parle de la Femme et le Phare parle de l’Homme."},
      {"« dans le Labyrinthe »", "Perdu dans le labyrinthe des papiers.",
       "Perdu au cœur du Labyrinthe."},
  };
  const std::vector<textrules::Frame> frames = textrules::frames(kDeck);
  for (const FrameCase& c : cases) {
    const QString name = QString::fromUtf8(c.frame);
    // The broken text goes in twice and the near miss once, so 2 is the only right count: 3 means
    // the near miss matched too, 0 that the frame was missed.
    const auto counts = textrules::frameCounts(
        frames,
        {QString::fromUtf8(c.with), QString::fromUtf8(c.without), QString::fromUtf8(c.with)});
    // Stops on a misspelt frame name before at(), which throws when the key is absent.
    ASSERT_TRUE(counts.contains(name)) << c.frame;
    EXPECT_EQ(counts.at(name), 2) << c.frame << ": " << c.with << " / " << c.without;
  }
}

TEST(TextRules, AnnouncedDeathsCuresAndBirthsAreFound) {
  // Words come back as written, in text order: « Naissance » keeps its capital though the search
  // ignores case. « mortier » is there to show that « mort » must be a whole word.
  const std::pair<const char*, QStringList> cases[] = {
      {"Un héritage à régler, puis la guérison.",
       {QStringLiteral("héritage"), QStringLiteral("guérison")}},
      {"Une Naissance se prépare.", {QStringLiteral("Naissance")}},
      {"La reconnaissance et la connaissance de soi.", {}},  // words that hold « naissance »
      {"Une idée peut naître, le mortier sèche.", {}},
  };
  for (const auto& [text, found] : cases) {
    EXPECT_EQ(textrules::announcedEvents(QString::fromUtf8(text)), found) << text;
  }
}

TEST(TextRules, AMeetingNamingAnAbsentCardIsFound) {
  // « labyrinthe » in lower case is a common noun here, so only the Phare is both named and
  // absent.
  const Meeting meeting = {
      {QStringLiteral("01"), QStringLiteral("02")},
      QStringLiteral("L’Homme et la Femme suivent le Phare, hors du labyrinthe.")};
  EXPECT_EQ(textrules::cardsNamedOutside(meeting, kDeck), QStringList{QStringLiteral("Le Phare")});
  // The same text with card 27 added to the meeting has no outsider left.
  const Meeting run = {{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("27")},
                       meeting.text};
  EXPECT_TRUE(textrules::cardsNamedOutside(run, kDeck).isEmpty());
}

TEST(TextRules, PairPartnersLeaveRunsAndTheOtherCardAside) {
  // Card 01 stands second in one pair, so the partner must be found on either side. The meeting of
  // three holds card 24, which must not appear among the partners.
  const std::vector<Meeting> meetings = {
      {{QStringLiteral("01"), QStringLiteral("02")}, QString()},
      {{QStringLiteral("19"), QStringLiteral("01")}, QString()},
      {{QStringLiteral("01"), QStringLiteral("27")}, QString()},
      {{QStringLiteral("01"), QStringLiteral("24"), QStringLiteral("02")}, QString()},
      {{QStringLiteral("02"), QStringLiteral("27")}, QString()},
  };
  // Card 02 is met too but is the one set aside.
  EXPECT_EQ(textrules::pairPartners(meetings, QStringLiteral("01"), QStringLiteral("02")),
            (std::set<QString>{QStringLiteral("19"), QStringLiteral("27")}));
  // Of the two pairs of card 02, the one with 01 is set aside, leaving 27.
  EXPECT_EQ(textrules::pairPartners(meetings, QStringLiteral("02"), QStringLiteral("01")),
            std::set<QString>{QStringLiteral("27")});
}

}  // namespace
