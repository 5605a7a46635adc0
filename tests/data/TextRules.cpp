/*
 * Checks French card readings with functions that share no changing state. The phrase and warning
 * checks reduce a text to lower-case words, then compare runs of four, or pairs of words from the
 * last sentence. The frame, event and card-name checks match patterns on the text as written,
 * where capitals can matter. Card names are compared without their article, and meetings refer to
 * cards by number, so both must write the numbers alike.
 */
#include "TextRules.h"

#include <algorithm>

namespace textrules {
namespace {

// Makes \w and \b know accented letters: without it « hérité » would be caught only as « hérit »,
// the accent ending the word.
constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;

bool isLong(const QString& word) {
  return word.size() >= 5;
}

// The window moves one word at a time, so five words give two overlapping runs and fewer than four
// give none.
QStringList runsOfFour(const QStringList& list) {
  QStringList runs;
  for (qsizetype i = 0; i + 4 <= list.size(); ++i) {
    const QStringList run = list.mid(i, 4);
    if (std::count_if(run.begin(), run.end(), isLong) >= 2) runs.append(run.join(u' '));
  }
  return runs;
}

// Long words that say nothing of a card: they close many sentences of any text.
bool isGrammatical(const QString& word) {
  // Spelled in lower case, as words() yields them; an entry with a capital would never match.
  static const QStringList kWords = {
      QStringLiteral("votre"),  QStringLiteral("vôtre"),  QStringLiteral("plutôt"),
      QStringLiteral("avant"),  QStringLiteral("après"),  QStringLiteral("entre"),
      QStringLiteral("comme"),  QStringLiteral("autre"),  QStringLiteral("autres"),
      QStringLiteral("encore"), QStringLiteral("quand"),  QStringLiteral("aussi"),
      QStringLiteral("cette"),  QStringLiteral("celle"),  QStringLiteral("celui"),
      QStringLiteral("leurs"),  QStringLiteral("chaque"), QStringLiteral("moins")};
  return kWords.contains(word);
}

}  // namespace

QStringList words(const QString& text) {
  // A hyphen stays in its word, so « demandez-vous » is one word, while an apostrophe splits «
  // l’abri » into « l » and « abri ».
  static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}-]+"), kUnicode);
  return text.toLower().split(notWord, Qt::SkipEmptyParts);
}

QStringList sharedPhrases(const QString& meeting, const QString& card) {
  // Punctuation is gone before the runs are cut, so a run may bridge two sentences.
  const QStringList cardRuns = runsOfFour(words(card));
  const std::set<QString> known(cardRuns.begin(), cardRuns.end());
  QStringList shared;
  for (const QString& run : runsOfFour(words(meeting))) {
    // Keeps the meeting's order and lists a phrase once, even if the meeting repeats it.
    if (known.contains(run) && !shared.contains(run)) shared.append(run);
  }
  return shared;
}

QString noun(const Card& card) {
  // Case counts and the apostrophe is the curved one; a name that opens otherwise comes back
  // whole.
  static const QRegularExpression article(QStringLiteral("^(L’|Le |La |Les )"));
  return QString(card.name).remove(article);
}

QStringList keyCards(const QString& key) {
  QStringList cards;
  // Skips the leading digit, then reads two digits at a time: « 90805010000 » gives 08, 05, 01 and
  // stops at the 00 in position 7.
  for (qsizetype at = 1; at + 2 <= key.size(); at += 2) {
    const QString card = key.mid(at, 2);
    if (card == QStringLiteral("00")) break;
    cards.append(card);
  }
  return cards;
}

QString lastSentence(const QString& text) {
  // The bar must go too: left after a final « . », it would pass for the start of a new sentence.
  QString body = text;
  while (!body.isEmpty() && QStringLiteral(" \r\n|").contains(body.back())) body.chop(1);
  // A mark ends a sentence only if space and more text follow, so the final mark does not count.
  // The no-break space is listed because \s misses it without the Unicode option.
  static const QRegularExpression end(QStringLiteral("[.!?…][\\s\u00A0]+(?=\\S)"));
  qsizetype start = 0;
  for (auto match = end.globalMatch(body); match.hasNext();) start = match.next().capturedEnd();
  return body.mid(start);
}

std::vector<RepeatedWarning> repeatedWarnings(const std::vector<Meeting>& meetings,
                                              const std::vector<Card>& cards, int limit) {
  // Words of all the cards' names, not just the current one's, are kept out of the pairs.
  QStringList cardWords;
  for (const Card& card : cards) cardWords.append(words(noun(card)));
  std::vector<RepeatedWarning> repeated;
  for (const Card& card : cards) {
    std::set<QString> seen;  // a pair's text is stored under its two keys
    std::map<QString, int> counts;
    for (const Meeting& meeting : meetings) {
      // The card is tested first, so only this card's texts enter `seen`.
      if (!meeting.cards.contains(card.number) || !seen.insert(meeting.text).second) continue;
      // The set sorts the words and drops repeats, so a pair has one spelling whatever the order
      // in the text and counts once per meeting.
      std::set<QString> closing;
      for (const QString& word : words(lastSentence(meeting.text))) {
        if (isLong(word) && !isGrammatical(word) && !cardWords.contains(word)) closing.insert(word);
      }
      // Every pair of distinct words is counted: four closing words give six pairs.
      for (auto first = closing.begin(); first != closing.end(); ++first) {
        for (auto second = std::next(first); second != closing.end(); ++second) {
          ++counts[*first + u' ' + *second];
        }
      }
    }
    for (const auto& [pair, count] : counts) {
      // Strictly more: with a limit of 3, a pair closing three meetings passes and one closing
      // four is reported.
      if (count > limit) repeated.push_back({card.number, pair, count});
    }
  }
  return repeated;
}

std::vector<Frame> frames(const std::vector<Card>& cards) {
  QStringList nouns;
  for (const Card& card : cards) nouns.append(noun(card));
  // A sentence opens at the start of the text, after an end mark and space, or on a new line.
  const QString opening = QStringLiteral("(?:^|[.!?…][\\s\u00A0]+|\\n\\s*)");
  const QString prepositions = QStringLiteral(
      "(?:À|Au|Aux|Dans|Devant|Face à|Sous|Avec|Sur|Sans|Par|Pour|Chez|Contre|Entre|Près de|"
      "Auprès de|Après|Avant|Derrière|Vers|Depuis|Parmi|Selon|Loin de|Hors de)");
  // Each article carries its own space or apostrophe, so the noun must follow at once.
  const QString article = QStringLiteral("(?:l’|le |la |les |de l’|de la |du |des )?");
  // Commas are allowed but end marks are not, which keeps a list inside one sentence.
  const QString sentence = QStringLiteral("[^.;:!?…]");
  // Patterns without the case option rely on capitals: « Devant le Rempart » is a card, « Devant
  // le rempart » is a wall. The list pattern stops at the separator before the third item.
  return {
      {QStringLiteral("a colon and a list of three"),
       QRegularExpression(QStringLiteral("\u00A0:\\s+") + sentence + QStringLiteral("+?,\\s") +
                              sentence + QStringLiteral("+?(?:,\\s|\\s(?:et|ou)\\s)"),
                          kUnicode)},
      {QStringLiteral("a preposition and a card"),
       QRegularExpression(opening + prepositions + QStringLiteral("\\s+") + article +
                              QStringLiteral("(?:") + nouns.join(u'|') + QStringLiteral(")\\b"),
                          kUnicode)},
      {QStringLiteral("« demande » for requires"),
       QRegularExpression(QStringLiteral("(?<!une\\s)(?<!la\\s)(?<!se\\s)(?<!vous\\s)(?<!me\\s)(?<!"
                                         "lui\\s)\\bdemande(?:nt)?\\b(?!-)"),
                          kUnicode | QRegularExpression::CaseInsensitiveOption)},
      {QStringLiteral("« a son heure », « a son prix »"),
       QRegularExpression(
           QStringLiteral("\\b(?:a|ont)\\s+(?:son|sa|ses|leur|leurs)\\s+(?:heure|prix)\\b"),
           kUnicode)},
      {QStringLiteral("« finit par »"),
       QRegularExpression(QStringLiteral("\\bfini(?:t|ssent|ra|ront)\\s+par\\b"), kUnicode)},
      {QStringLiteral("« Il est question », « Il s’agit »"),
       QRegularExpression(opening + QStringLiteral("Il (?:est question|s’agit)\\b"), kUnicode)},
      {QStringLiteral("« … et … parlent de »"),
       QRegularExpression(opening + article + QStringLiteral("(?:") + nouns.join(u'|') +
                              QStringLiteral(")\\s+et\\s+") + article + QStringLiteral("(?:") +
                              nouns.join(u'|') + QStringLiteral(")\\s+parlent\\s+d"),
                          kUnicode | QRegularExpression::CaseInsensitiveOption)},
      {QStringLiteral("« dans le Labyrinthe »"),
       QRegularExpression(QStringLiteral("\\bdans le labyrinthe\\b"),
                          kUnicode | QRegularExpression::CaseInsensitiveOption)},
  };
}

std::map<QString, int> frameCounts(const std::vector<Frame>& frames, const QStringList& texts) {
  std::map<QString, int> counts;
  for (const Frame& frame : frames) {
    // A frame found nowhere still gets an entry of 0. Names must differ, or a later frame would
    // replace the count of an earlier one.
    counts[frame.name] =
        static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const QString& text) {
          return frame.pattern.match(text).hasMatch();
        }));
  }
  return counts;
}

QStringList announcedEvents(const QString& text) {
  // Only the stems followed by \w* take endings; the closing \b keeps « mort » from matching in «
  // mortier ».
  static const QRegularExpression events(
      QStringLiteral("\\b(?:hérit\\w*|succession|testament|deuil|décès|défunt\\w*|mourir|mort|"
                     "guéri\\w*|guérison|naissance|enceinte|grossesse)\\b"),
      kUnicode | QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (auto match = events.globalMatch(text); match.hasNext();)
    found.append(match.next().captured());
  return found;
}

QStringList cardsNamedOutside(const Meeting& meeting, const std::vector<Card>& cards) {
  QStringList named;
  for (const Card& card : cards) {
    if (meeting.cards.contains(card.number)) continue;
    // Without its article the name is also found after « du » or « au »; case counts, so a common
    // noun in lower case names no card.
    const QRegularExpression name(
        QStringLiteral("(?<!\\p{L})") + noun(card) + QStringLiteral("(?!\\p{L})"), kUnicode);
    if (name.match(meeting.text).hasMatch()) named.append(card.name);
  }
  return named;
}

std::set<QString> pairPartners(const std::vector<Meeting>& meetings, const QString& card,
                               const QString& other) {
  std::set<QString> partners;
  for (const Meeting& meeting : meetings) {
    // A run lists three cards and is skipped even when it holds `card`.
    if (meeting.cards.size() != 2 || !meeting.cards.contains(card)) continue;
    const QString partner =
        meeting.cards.front() == card ? meeting.cards.back() : meeting.cards.front();
    if (partner != other) partners.insert(partner);
  }
  return partners;
}

}  // namespace textrules
