#pragma once
// The shared reading state of a run and the operations that every game builds its readings with:
// the deck and the spread positions, the knowledge-base lookup, the reading file cycle and the
// card meetings. One object lives for the whole run; start-up hands it to each screen.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameRecord.h"
#include "engine/GameRecorder.h"
#include "engine/Random.h"
#include "engine/ReadingStore.h"
#include "engine/RecordSource.h"

namespace engine {

inline constexpr int kCardCount = 27;
inline constexpr int kPositionCount = 16;

class Lancement {
 public:
  // The run's random numbers, how it opens its knowledge base for each lookup, and where it
  // composes its readings; `readings` null: reading files in a private directory made for the
  // run (ReadingFile.h).
  explicit Lancement(std::unique_ptr<RandomSource> random = makeEntropyRandom(),
                     OpenKnowledgeBase openKnowledgeBase = openKnowledgeBaseFile,
                     std::unique_ptr<ReadingStore> readings = nullptr);
  ~Lancement();  // removes the run's private reading directory
  Lancement(const Lancement&) = delete;
  Lancement& operator=(const Lancement&) = delete;

  // --- Deck and draws. Tables are indexed from 1; index 0 is unused.
  std::array<std::string, kCardCount + 1> DeckPictures;  // "kvr05.jpg"
  std::array<std::string, kCardCount + 1> DeckNumbers;   // "05"
  std::array<float, kPositionCount + 1> Positions{};     // deck slot per position, 0 = no card
  int DrawMode = 0;  // 0: shuffled deck and random draws; otherwise card order and no draws

  // Rebuilds the deck: shuffled when `mode` is 0, slot n holding card n otherwise.
  void BuildDeck(int mode);
  // When DrawMode is 0, puts into Positions[k] a random slot that no lower position holds.
  void DrawPosition(int k);
  // The deck slot of position k (Positions[k] rounded), or 0 when it holds no card.
  int SlotAt(int k) const;
  // The two-digit card number at position k, or "" when it holds no card.
  std::string CardNumberAt(int k) const;
  // The first slot whose card number is `number` ("01" to "27"), or 0 when none holds it.
  int FindDeckSlot(std::string_view number) const;

  // --- Knowledge base.
  std::string KnowledgeBaseName;  // "kvr": the file is KnowledgeBaseName + ".dir"
  int FoundFlag = 0;

  // Appends the paragraph stored under `key` to the open reading file; `found` is set to 1 when
  // the key exists, else 0.
  void LookupKey(const std::string& baseName, const std::string& key, int& found);

  // --- Reading file cycle. Texts handed to the screens are UTF-8 with CR LF line breaks.
  std::string ReadingFileName;  // "texte.txt"
  int ReadingFileNumber = 0;    // 1 from OpenReadingFile to CollectReadingFile, else 0
  std::string ReadingBuffer;

  // Opens `name` for writing in the run's private reading directory, emptying it. A reading file
  // still open is released first.
  void OpenReadingFile(const std::string& name);
  // Closes the reading file, reads it back into ReadingBuffer (CR LF before every line) and
  // deletes it.
  void CollectReadingFile(const std::string& name);
  // The viewer's form: empties ReadingBuffer and appends every line followed by CR LF to
  // `textBox`.
  void CollectReadingFile(const std::string& name, std::string& textBox);
  // Section 0 of the card at position k, a line break, section 1.
  void WriteCardSections(int k);
  // The meetings of positions first to first + 4.
  void LookupMeetings(int first);
  // The reading of position k that every game shows: opens ReadingFileName, writes the card's
  // sections, then the meetings of positions meetingsFirst to meetingsFirst + 4 when
  // meetingsFirst is not 0 (k closes that run), collects; returns ReadingBuffer. A reading left
  // open before is released first.
  const std::string& ReadPosition(int k, int meetingsFirst);
  // The viewer's general meaning of the card in deck slot `slot`: replaces `textBox`.
  void ShowCardMeaning(int slot, std::string& textBox);
  // The name of card `number` ("01" to "27") as its section 0 gives it, the text before " — "
  // ("L’Homme"); "Lame NN" when the knowledge base has no such text.
  std::string CardName(std::string_view number) const;

  // --- The game in progress: followed for the journal and for a saved or printed reading.
  // Where games are kept from their first card read; nullptr keeps nothing. Not owned.
  void SetJournal(GameJournal* journal);
  // A game starts now; the one before, if any, is over.
  void BeginGame(GameKind game);
  void NoteSetup(SetupAnswers answers);
  // The card at position k, shown without a reading (the Question game's upper cards); nothing
  // when the position holds no card. Every card read by WriteCardSections is noted by it.
  void NoteCard(int k);
  // A text shown to the player under `caption`.
  void NoteShown(std::string caption, std::string text);
  void EndGame();
  // The game in progress, or nullptr between games.
  const GameRecord* CurrentGame() const;

  // --- Files and problems.
  // Folders searched for data files, in order; the working directory alone by default.
  std::vector<std::filesystem::path> DataDirectories{"."};
  // The first existing `name` in DataDirectories, else `name` in the first of them.
  std::filesystem::path DataFile(std::string_view name) const;
  // Where the reading files of this run live (created on first use); empty when it could not
  // be made and readings are composed in memory instead.
  std::filesystem::path ReadingDirectory() const;
  // Receives each problem the user should hear about (a missing or damaged knowledge base, no
  // reading directory), once per kind of problem and run, as a French sentence. Writes to
  // standard error until set.
  std::function<void(const std::string&)> ReportProblem;
  // Keeps the run's one list of problems told: true the first time `message` comes up in the run,
  // false ever after, so that the caller tells it once (the engine's problems and, outside the
  // engine, the card pictures that cannot be read).
  bool FirstReport(const std::string& message);
  // Hands `message` to ReportProblem (or standard error) the first time it comes up in the run.
  void Report(const std::string& message);

 private:
  // Ends the open reading and gives back its bytes.
  std::string collect(const std::string& name);
  // Writes fixed UTF-8 text to the open reading file in Windows-1252.
  void writeText(std::string_view utf8);
  // Tells the game in progress of the card at position k, `read` when its reading was composed.
  void noteCard(int k, bool read);

  std::unique_ptr<RandomSource> random_;
  OpenKnowledgeBase openKnowledgeBase_;
  std::unique_ptr<ReadingStore> readings_;
  std::set<std::string> reported_;
  GameRecorder recorder_;
};

}  // namespace engine
