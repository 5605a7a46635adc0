#include "engine/Lancement.h"

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/ReadingFile.h"

namespace engine {

namespace {

constexpr std::string_view kViewerFileName = "signif.txt";
constexpr std::string_view kViewerHeading = "Sens général de la lame : ";

// Calls `f` with each line of `text`: the characters up to each CR LF, and the last line also
// when it has no line break.
template <typename F>
void forEachLine(std::string_view text, F f) {
  while (!text.empty()) {
    const auto end = text.find("\r\n");
    f(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
}

ProblemKind knowledgeBaseProblem(KnowledgeBaseStatus status) {
  switch (status) {
    case KnowledgeBaseStatus::Missing:
      return ProblemKind::KnowledgeBaseMissing;
    case KnowledgeBaseStatus::TooShort:
      return ProblemKind::KnowledgeBaseTooShort;
    case KnowledgeBaseStatus::Ok:
    case KnowledgeBaseStatus::Unreadable:
      break;
  }
  return ProblemKind::KnowledgeBaseUnreadable;
}

}  // namespace

Lancement::Lancement(std::unique_ptr<RandomSource> random, OpenKnowledgeBase openKnowledgeBase,
                     std::unique_ptr<ReadingStore> readings)
    : random_(random ? std::move(random) : makeEntropyRandom()),
      openKnowledgeBase_(openKnowledgeBase ? std::move(openKnowledgeBase)
                                           : OpenKnowledgeBase(openKnowledgeBaseFile)),
      readings_(readings ? std::move(readings)
                         : std::make_unique<ReadingFile>([this](const Problem& p) { Report(p); })) {
}

Lancement::~Lancement() = default;

void Lancement::LookupKey(std::string_view key, int& found, Layout layout) {
  found = 0;
  const std::string name = KnowledgeBaseName + ".dir";
  std::string text;
  LookupResult result;
  if (const auto base = openKnowledgeBase_(DataFile(name))) {
    result = lookupParagraph(*base, key, layout, text);
  } else {
    result.status = KnowledgeBaseStatus::Missing;
  }
  readings_->write(text);
  if (result.found) found = 1;
  if (result.status != KnowledgeBaseStatus::Ok) Report({knowledgeBaseProblem(result.status), name});
  if (result.damaged) Report({ProblemKind::KnowledgeBaseDamaged, name});
}

void Lancement::OpenReadingFile(const std::string& name) {
  readings_->open(name);
}

const std::string& Lancement::CollectReadingFile(const std::string& name) {
  ReadingBuffer.clear();
  forEachLine(cp1252ToUtf8(collect(name)), [this](std::string_view line) {
    ReadingBuffer += "\r\n";
    ReadingBuffer += line;
  });
  return ReadingBuffer;
}

void Lancement::CollectReadingFile(const std::string& name, std::string& textBox) {
  ReadingBuffer.clear();
  forEachLine(cp1252ToUtf8(collect(name)), [&textBox](std::string_view line) {
    textBox += line;
    textBox += "\r\n";
  });
}

void Lancement::WriteCardSections(int k) {
  // A position without card has no keys: only the line break between the sections is written.
  const std::string number = CardNumberAt(k);
  int found = 0;
  if (!number.empty()) LookupKey(CardKey(number, kSectionName), found);
  writeText("\r\n");
  if (!number.empty()) LookupKey(CardKey(number, kSectionMeaning), found);
  noteCard(k, true);
}

void Lancement::LookupMeetings(PositionRange run) {
  std::vector<std::string> cards;
  for (int k = run.first; k <= run.last; ++k) cards.push_back(CardNumberAt(k));
  writeMeetings(
      cards,
      [this](const std::string& key) {
        LookupKey(key, FoundFlag);
        return FoundFlag != 0;
      },
      [this](std::string_view text) { writeText(text); });
}

const std::string& Lancement::ReadPosition(int k, const PositionRange* meetings) {
  OpenReadingFile(ReadingFileName);
  WriteCardSections(k);
  if (meetings) LookupMeetings(*meetings);
  return CollectReadingFile(ReadingFileName);
}

std::string Lancement::LookupText(std::string_view key, Layout layout) {
  OpenReadingFile(ReadingFileName);
  LookupKey(key, FoundFlag, layout);
  return CollectReadingFile(ReadingFileName);
}

void Lancement::ShowCardMeaning(int slot, std::string& textBox) {
  const std::string viewerFile(kViewerFileName);
  OpenReadingFile(viewerFile);
  textBox.clear();
  writeText(kViewerHeading);
  const std::string number =
      slot >= 1 && slot <= kCardCount ? DeckNumbers[slot].substr(0, 2) : std::string();
  // The viewer's own flag: FoundFlag belongs to the meetings and is left alone.
  int found = 0;
  if (!number.empty()) {
    LookupKey(CardKey(number, kSectionName), found);
    LookupKey(CardKey(number, kSectionMeaning), found);
  }
  writeText("\r\n");
  if (!number.empty()) LookupKey(CardKey(number, kSectionAdvice), found);
  CollectReadingFile(viewerFile, textBox);
}

std::string Lancement::CardName(std::string_view number) const {
  if (!cardNames_) {
    cardNames_.emplace();
    const auto base = openKnowledgeBase_(DataFile(KnowledgeBaseName + ".dir"));
    for (int card = 1; base && card <= kCardCount; ++card) {
      std::string section;
      lookupParagraph(*base, CardKey(twoDigitNumber(card), kSectionName), Layout::Joined, section);
      std::string text = cp1252ToUtf8(section);
      text = text.substr(0, text.find(" — "));
      text.erase(text.find_last_not_of(" \r\n") + 1);
      (*cardNames_)[static_cast<std::size_t>(card)] = std::move(text);
    }
  }
  const int card = number.size() == 2 && isDigitKey(number) ? std::stoi(std::string(number)) : 0;
  const std::string& name = card >= 1 && card <= kCardCount
                                ? (*cardNames_)[static_cast<std::size_t>(card)]
                                : std::string();
  return name.empty() ? "Lame " + std::string(number) : name;
}

std::filesystem::path Lancement::PictureFile(std::string_view pictureName) const {
  return DataFile(pictureName);
}

CardFace Lancement::FaceOf(int slot) const {
  const std::string& number = DeckNumber(slot);
  if (number.empty()) return {};
  return {DeckPicture(slot), std::stoi(number), CardName(number)};
}

void Lancement::PictureUnreadable(const std::filesystem::path& file, const std::string& why) {
  Report({ProblemKind::CardPictureUnreadable, file.string(), why});
}

int Lancement::FoundFlagValue() const {
  return FoundFlag;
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

void Lancement::SetDataDirectories(std::vector<std::filesystem::path> directories) {
  DataDirectories = std::move(directories);
}

std::filesystem::path Lancement::DataFile(std::string_view name) const {
  std::error_code ignored;
  for (const auto& directory : DataDirectories) {
    if (std::filesystem::exists(directory / name, ignored)) return directory / name;
  }
  return DataDirectories.empty() ? std::filesystem::path(name) : DataDirectories.front() / name;
}

void Lancement::SetProblemListener(std::function<void(const Problem&)> listener) {
  problemListener_ = std::move(listener);
}

void Lancement::Report(const Problem& problem) {
  // One list for the engine's problems, the journal's and the card pictures that cannot be read.
  // A problem that comes up before anyone listens stays untold, so that it is told when it comes
  // up again.
  if (!problemListener_) return;
  if (reported_.emplace(problem.kind, problem.subject).second) problemListener_(problem);
}

std::string Lancement::collect(const std::string& name) {
  return readings_->collect(name);
}

void Lancement::writeText(std::string_view utf8) {
  readings_->write(utf8ToCp1252(utf8).value_or(std::string()));
}

}  // namespace engine
