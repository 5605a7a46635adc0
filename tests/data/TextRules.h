#pragma once
// Editorial rules that a program can read in the reading texts: a meeting that copies a phrase of
// one of its cards, a warning that a card repeats across its meetings, a stock frame used by many
// texts, a meeting that names a card outside its key, and the partners that a card meets.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace textrules {

// The words of `text` in lower case; an elided article or pronoun (« l’ », « qu’ ») is a word.
QStringList words(const QString& text);

// The runs of four words found in both `meeting` and `card` that hold at least two words of five
// letters or more.
QStringList sharedPhrases(const QString& meeting, const QString& card);

// A card of the deck: its two-digit number and its name (« L’Homme »).
struct Card {
  QString number;
  QString name;
};

// The name of `card` without its article: « Homme » for « L’Homme ».
QString noun(const Card& card);

// A meeting: the cards its text may speak of (a pair, or the first three of a run) and its text.
struct Meeting {
  QStringList cards;
  QString text;
};

// The cards that a meeting key lays out: « 90805010000 » is 08, 05, 01.
QStringList keyCards(const QString& key);

// The last sentence of `text`, trailing spaces and line breaks aside.
QString lastSentence(const QString& text);

// A warning repeated across the meetings of one card: two words of five letters or more, card
// names aside, that close more than the allowed number of its meetings.
struct RepeatedWarning {
  QString card;
  QString words;  // the two words, « abri clôture »
  int meetings = 0;
};

// Every warning that closes more than `limit` of a card's meetings, a pair's text counted once.
std::vector<RepeatedWarning> repeatedWarnings(const std::vector<Meeting>& meetings,
                                              const std::vector<Card>& cards, int limit);

// A stock turn of phrase, and the pattern that finds it.
struct Frame {
  QString name;
  QRegularExpression pattern;
};

// The frames a text should not lean on: a colon followed by a list of three, a sentence that
// opens on a preposition and a card, « demande » for "requires", « a son heure / a son prix »,
// « finit par », a sentence opening on « Il est question » or « Il s’agit », a sentence opening
// on two cards that « parlent de » something, and « dans le Labyrinthe ».
std::vector<Frame> frames(const std::vector<Card>& cards);

// How many of `texts` each frame appears in, by frame name.
std::map<QString, int> frameCounts(const std::vector<Frame>& frames, const QStringList& texts);

// The words of `text` that announce an event no reading may promise: an inheritance (a death
// said without its name), a death, a cure or a birth.
QStringList announcedEvents(const QString& text);

// The cards that `meeting` names although they are not among its cards.
QStringList cardsNamedOutside(const Meeting& meeting, const std::vector<Card>& cards);

// The cards that `card` meets in a pair, `other` aside.
std::set<QString> pairPartners(const std::vector<Meeting>& meetings, const QString& card,
                               const QString& other);

}  // namespace textrules
