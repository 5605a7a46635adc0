/*
 * Composes each reading in a reading file: opens it through readingCycle_, writes lookups and
 * fixed text to it, then collects the result into ReadingBuffer or a text box. ReadPosition,
 * LookupText and ShowCardMeaning all keep that order of open, write, collect. Cards whose sections
 * are written are also passed to recorder_, which follows the game in progress, and card names
 * come from a table filled at first use.
 */
#include "engine/Lancement.h"

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/Meetings.h"

namespace engine {

namespace {

constexpr std::string_view kViewerFileName = "signif.txt";
constexpr std::string_view kViewerHeading = "Sens général de la lame : ";

}  // namespace

// readingCycle_ is built from KnowledgeBaseName, dataFolders_ and problems_, so these must stay
// declared before it in the class: members are initialised in declaration order, whatever this
// list says.
Lancement::Lancement(std::unique_ptr<RandomSource> random, OpenKnowledgeBase openKnowledgeBase,
                     std::unique_ptr<ReadingStore> readings)
    : random_(random ? std::move(random) : makeEntropyRandom()),
      readingCycle_(KnowledgeBaseName + ".dir", std::move(openKnowledgeBase), std::move(readings),
                    dataFolders_, problems_) {}

Lancement::~Lancement() = default;

void Lancement::OpenReadingFile(const std::string& name) {
  readingCycle_.open(name);
}

const std::string& Lancement::CollectReadingFile(const std::string& name) {
  ReadingBuffer = readingCycle_.collect(name);
  return ReadingBuffer;
}

void Lancement::CollectReadingFile(const std::string& name, std::string& textBox) {
  ReadingBuffer.clear();
  readingCycle_.collect(name, textBox);
}

void Lancement::WriteCardSections(int k) {
  readingCycle_.writeCardSections(CardNumberAt(k));
  noteCard(k, true);
}

void Lancement::LookupMeetings(PositionRange run) {
  std::vector<std::string> cards;
  for (int k = run.first; k <= run.last; ++k) cards.push_back(CardNumberAt(k));
  writeMeetings(
      cards,
      [this](const std::string& key) {
        // Each lookup overwrites the flag, so after the run it tells only of the last key tried,
        // not whether a meeting was found.
        FoundFlag = readingCycle_.lookUp(key) ? 1 : 0;
        return FoundFlag != 0;
      },
      [this](std::string_view text) { readingCycle_.write(text); });
}

// The result refers to ReadingBuffer, so the next reading replaces it; a caller that keeps it
// needs a copy.
const std::string& Lancement::ReadPosition(int k, const PositionRange* meetings) {
  OpenReadingFile(ReadingFileName);
  WriteCardSections(k);
  if (meetings) LookupMeetings(*meetings);
  return CollectReadingFile(ReadingFileName);
}

std::string Lancement::LookupText(std::string_view key, Layout layout) {
  OpenReadingFile(ReadingFileName);
  FoundFlag = readingCycle_.lookUp(key, layout) ? 1 : 0;
  return CollectReadingFile(ReadingFileName);
}

void Lancement::ShowCardMeaning(int slot, std::string& textBox) {
  const std::string viewerFile(kViewerFileName);
  OpenReadingFile(viewerFile);
  textBox.clear();
  readingCycle_.write(kViewerHeading);
  const std::string number = DeckNumber(slot).substr(0, 2);
  // The viewer's lookups keep no flag: FoundFlag belongs to the meetings and is left alone.
  if (!number.empty()) {
    readingCycle_.lookUp(CardKey(number, kSectionName));
    readingCycle_.lookUp(CardKey(number, kSectionMeaning));
  }
  readingCycle_.write("\r\n");
  if (!number.empty()) readingCycle_.lookUp(CardKey(number, kSectionAdvice));
  CollectReadingFile(viewerFile, textBox);
}

std::string Lancement::CardName(std::string_view number) const {
  // The table is created before the base is opened, so a base that fails to open leaves the names
  // empty for the rest of the run and is not tried again here.
  if (!cardNames_) {
    cardNames_.emplace();
    const auto base = readingCycle_.openKnowledgeBase();
    for (int card = 1; base && card <= kCardCount; ++card) {
      std::string section;
      lookupParagraph(*base, CardKey(twoDigitNumber(card), kSectionName), Layout::Joined, section);
      std::string text = cp1252ToUtf8(section);
      text = text.substr(0, text.find(" — "));
      // For a section of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
      // whole text is erased and the fallback name applies.
      text.erase(text.find_last_not_of(" \r\n") + 1);
      (*cardNames_)[static_cast<std::size_t>(card)] = std::move(text);
    }
  }
  // A text that is no two-digit number becomes 0, and "28" is out of range too, so both end as
  // "Lame " and the text given.
  const int card = number.size() == 2 && isDigitKey(number) ? std::stoi(std::string(number)) : 0;
  const std::string& name = card >= 1 && card <= kCardCount
                                ? (*cardNames_)[static_cast<std::size_t>(card)]
                                : std::string();
  return name.empty() ? "Lame " + std::string(number) : name;
}

std::filesystem::path Lancement::PictureFile(std::string_view pictureName) const {
  return dataFolders_.find(pictureName);
}

CardFace Lancement::FaceOf(int slot) const {
  const std::string& number = DeckNumber(slot);
  // std::stoi throws on an empty text, so a slot without a number leaves here.
  if (number.empty()) return {};
  return {DeckPicture(slot), std::stoi(number), CardName(number)};
}

void Lancement::PictureUnreadable(const std::filesystem::path& file, const std::string& why) {
  problems_.tell({ProblemKind::CardPictureUnreadable, file.string(), why});
}

void Lancement::SetJournal(GameJournal* journal) {
  recorder_.setJournal(journal);
}

void Lancement::BeginGame(GameKind game) {
  recorder_.begin(game, localDateTime(std::chrono::system_clock::now()));
}

void Lancement::NoteSetup(SetupAnswers answers) {
  recorder_.setup(std::move(answers));
}

void Lancement::NoteCard(int k) {
  noteCard(k, false);
}

void Lancement::noteCard(int k, bool read) {
  const std::string number = CardNumberAt(k);
  // The game is checked before CardName, so no names are read from the base for a card that no
  // game records.
  if (!number.empty() && recorder_.current()) recorder_.card({k, number, CardName(number)}, read);
}

void Lancement::NoteShown(std::string caption, std::string text) {
  recorder_.text({std::move(caption), std::move(text)});
}

void Lancement::EndGame() {
  recorder_.end();
}

const GameRecord* Lancement::CurrentGame() const {
  return recorder_.current();
}

long long Lancement::CurrentEntry() const {
  return recorder_.entry();
}

}  // namespace engine
