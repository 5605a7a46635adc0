#include "engine/Lancement.h"

#include <iostream>

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/KnowledgeBase.h"
#include "engine/Meetings.h"
#include "engine/ReadingFile.h"

namespace engine {

namespace {

constexpr std::string_view kViewerFileName = "signif.txt";
constexpr std::string_view kViewerHeading = "Sens général de la lame : ";

std::string withoutTrailingSpaces(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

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

std::string knowledgeBaseProblem(KnowledgeBaseStatus status, const std::string& name) {
  const std::string file = "« " + name + " »";
  switch (status) {
    case KnowledgeBaseStatus::Ok:
      break;
    case KnowledgeBaseStatus::Missing:
      return "Le fichier " + file +
             " est absent ou illisible : les textes des lames ne peuvent pas être affichés.";
    case KnowledgeBaseStatus::TooShort:
      return "Le fichier " + file + " est vide ou trop court : il ne contient aucun texte.";
    case KnowledgeBaseStatus::Unreadable:
      return "La lecture du fichier " + file + " a échoué : des textes peuvent manquer.";
  }
  return {};
}

std::string damagedKnowledgeBase(const std::string& name) {
  return "Le fichier « " + name +
         " » est endommagé : des textes peuvent manquer ou être incomplets.";
}

}  // namespace

Lancement::Lancement(std::unique_ptr<RandomSource> random, OpenKnowledgeBase openKnowledgeBase,
                     std::unique_ptr<ReadingStore> readings)
    : KnowledgeBaseName("kvr"),
      ReadingFileName("texte.txt"),
      random_(random ? std::move(random) : makeEntropyRandom()),
      openKnowledgeBase_(openKnowledgeBase ? std::move(openKnowledgeBase)
                                           : OpenKnowledgeBase(openKnowledgeBaseFile)),
      readings_(readings
                    ? std::move(readings)
                    : std::make_unique<ReadingFile>([this](const std::string& m) { Report(m); })) {}

Lancement::~Lancement() = default;

void Lancement::LookupKey(const std::string& baseName, const std::string& key, int& found) {
  found = 0;
  const std::string name = withoutTrailingSpaces(baseName) + ".dir";
  // The introduction and help texts are paragraphs that their window wraps.
  const Layout layout = ReadingFileName == "intro.txt" || ReadingFileName == "aide.txt"
                            ? Layout::Paragraphs
                            : Layout::Joined;
  std::string text;
  LookupResult result;
  if (const auto base = openKnowledgeBase_(DataFile(name))) {
    result = lookupParagraph(*base, key, layout, text);
  } else {
    result.status = KnowledgeBaseStatus::Missing;
  }
  readings_->write(text);
  if (result.found) found = 1;
  if (result.status != KnowledgeBaseStatus::Ok) Report(knowledgeBaseProblem(result.status, name));
  if (result.damaged) Report(damagedKnowledgeBase(name));
}

void Lancement::OpenReadingFile(const std::string& name) {
  readings_->open(name);
  // The engine keeps no other file open between its operations: the first free number is 1.
  ReadingFileNumber = 1;
}

void Lancement::CollectReadingFile(const std::string& name) {
  ReadingBuffer.clear();
  forEachLine(cp1252ToUtf8(collect(name)), [this](std::string_view line) {
    ReadingBuffer += "\r\n";
    ReadingBuffer += line;
  });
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
  if (!number.empty()) LookupKey(KnowledgeBaseName, CardKey(number, kSectionName), found);
  writeText("\r\n");
  if (!number.empty()) LookupKey(KnowledgeBaseName, CardKey(number, kSectionMeaning), found);
  noteCard(k, true);
}

void Lancement::LookupMeetings(int first) {
  FiveCards cards;
  for (int i = 0; i < 5; ++i) cards[i] = CardNumberAt(first + i);
  writeMeetings(
      cards,
      [this](const std::string& key) {
        LookupKey(KnowledgeBaseName, key, FoundFlag);
        return FoundFlag != 0;
      },
      [this](std::string_view text) { writeText(text); });
}

const std::string& Lancement::ReadPosition(int k, int meetingsFirst) {
  OpenReadingFile(ReadingFileName);
  WriteCardSections(k);
  if (meetingsFirst != 0) LookupMeetings(meetingsFirst);
  CollectReadingFile(ReadingFileName);
  return ReadingBuffer;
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
    LookupKey(KnowledgeBaseName, CardKey(number, kSectionName), found);
    LookupKey(KnowledgeBaseName, CardKey(number, kSectionMeaning), found);
  }
  writeText("\r\n");
  if (!number.empty()) LookupKey(KnowledgeBaseName, CardKey(number, kSectionAdvice), found);
  CollectReadingFile(viewerFile, textBox);
}

std::string Lancement::CardName(std::string_view number) const {
  std::string section;
  const std::string name = withoutTrailingSpaces(KnowledgeBaseName) + ".dir";
  if (const auto base = openKnowledgeBase_(DataFile(name))) {
    lookupParagraph(*base, CardKey(number, kSectionName), Layout::Joined, section);
  }
  std::string text = cp1252ToUtf8(section);
  text = text.substr(0, text.find(" — "));
  text.erase(text.find_last_not_of(" \r\n") + 1);
  return text.empty() ? "Lame " + std::string(number) : text;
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

std::filesystem::path Lancement::DataFile(std::string_view name) const {
  std::error_code ignored;
  for (const auto& directory : DataDirectories) {
    if (std::filesystem::exists(directory / name, ignored)) return directory / name;
  }
  return DataDirectories.empty() ? std::filesystem::path(name) : DataDirectories.front() / name;
}

std::filesystem::path Lancement::ReadingDirectory() const {
  return readings_->directory();
}

bool Lancement::FirstReport(const std::string& message) {
  return reported_.insert(message).second;
}

void Lancement::Report(const std::string& message) {
  if (!FirstReport(message)) return;
  if (ReportProblem) {
    ReportProblem(message);
  } else {
    std::cerr << message << '\n';
  }
}

std::string Lancement::collect(const std::string& name) {
  ReadingFileNumber = 0;
  return readings_->collect(name);
}

void Lancement::writeText(std::string_view utf8) {
  readings_->write(utf8ToCp1252(utf8).value_or(std::string()));
}

}  // namespace engine
