#pragma once
// The shared reading state of a run and the operations that every game builds its readings with:
// the deck and the spread positions, the knowledge-base lookup, the reading file cycle and the
// card meetings. One object lives for the whole run; start-up hands it to each screen.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/CardFaces.h"
#include "engine/GameRecord.h"
#include "engine/GameRecorder.h"
#include "engine/KnowledgeBase.h"
#include "engine/Laying.h"
#include "engine/Problem.h"
#include "engine/Random.h"
#include "engine/ReadingStore.h"
#include "engine/RecordSource.h"

namespace engine {

inline constexpr int kCardCount = 27;
inline constexpr int kPositionCount = 16;

class Lancement : public CardFaces {
 public:
  // The run's random numbers, how it opens its knowledge base for each lookup, and where it
  // composes its readings; `readings` null: reading files in a private directory made for the
  // run (ReadingFile.h).
  explicit Lancement(std::unique_ptr<RandomSource> random = makeEntropyRandom(),
                     OpenKnowledgeBase openKnowledgeBase = openKnowledgeBaseFile,
                     std::unique_ptr<ReadingStore> readings = nullptr);
  ~Lancement() override;  // removes the run's private reading directory
  Lancement(const Lancement&) = delete;
  Lancement& operator=(const Lancement&) = delete;

  // --- Deck and draws. Slots run from 1 to kCardCount, positions from 1 to kPositionCount.

  // Rebuilds the deck: shuffled when `mode` is 0, slot n holding card n otherwise.
  void BuildDeck(int mode);
  // The games' deck: BuildDeck(DrawMode).
  void BuildDeck();
  // 0 (the default): shuffled deck and random draws; otherwise card order and no draws.
  void SetDrawMode(int mode);
  int GetDrawMode() const;
  // When DrawMode is 0, puts into position k a random slot that no lower position holds.
  void DrawPosition(int k);
  // What position k holds: a deck slot, 0 for no card (other values read as SlotAt says).
  float PositionValue(int k) const;
  // Puts `slot` at position k (0 empties it); positions outside 1 to kPositionCount are ignored.
  void SetPosition(int k, float slot);
  // The deck slot of position k (its value rounded), or 0 when it holds no card.
  int SlotAt(int k) const;
  // The two-digit card number at position k, or "" when it holds no card.
  std::string CardNumberAt(int k) const;
  // The first slot whose card number is `number` ("01" to "27"), or 0 when none holds it.
  int FindDeckSlot(std::string_view number) const;
  // The card number ("05") and picture file name ("kvr05.jpg") of deck slot `slot`; "" outside
  // the deck.
  const std::string& DeckNumber(int slot) const;
  const std::string& DeckPicture(int slot) const;

  // --- Cards the player lays from a deck of their own (Laying.h).

  // Puts each card of `laying` at its position, in the deck's slot that holds it (the deck is not
  // dealt again), and keeps the cards there: DrawMode becomes 1, so that the draws show what lies.
  // The game in progress is marked as laid.
  void LayCards(const Laying& laying);
  // The cards (1 to 27) at `positions`, leaving out those that hold none.
  std::vector<int> CardsAt(const std::vector<int>& positions) const;

  // --- What the screens show.

  // The reading of position k that every game shows: the card's sections, then the meetings of
  // the positions of `meetings` when it is given (k closes that run). UTF-8 with a CR LF before
  // every line. A reading left open before is released first.
  const std::string& ReadPosition(int k, const PositionRange* meetings);
  // The paragraph stored under `key`, laid out by `layout`, read as ReadPosition reads (the
  // menu's introduction and help).
  std::string LookupText(std::string_view key, Layout layout);
  // The viewer's general meaning of the card in deck slot `slot`: replaces `textBox`, each line
  // followed by CR LF.
  void ShowCardMeaning(int slot, std::string& textBox);
  // The name of card `number` ("01" to "27") as its section 0 gives it, the text before " — "
  // ("L’Homme"); "Lame NN" when the knowledge base has no such text. The names are read once a
  // run, at the first call.
  std::string CardName(std::string_view number) const;

  // CardFaces: the deck's pictures and names for the windows.
  std::filesystem::path PictureFile(std::string_view pictureName) const override;
  CardFace FaceOf(int slot) const override;
  void PictureUnreadable(const std::filesystem::path& file, const std::string& why) override;

  // --- The reading-file cycle that the operations above run in the run's private reading
  // directory, open to the engine's tests and benchmarks; texts are UTF-8 with CR LF line breaks.

  // Opens `name` for writing, emptying it. A reading file still open is released first.
  void OpenReadingFile(const std::string& name);
  // Appends the paragraph stored under `key`, laid out by `layout`, to the open reading file;
  // `found` is set to 1 when the key exists, else 0.
  void LookupKey(std::string_view key, int& found, Layout layout = Layout::Joined);
  // Closes the reading file, reads it back (a CR LF before every line), deletes it, and gives
  // back what it read, which stays until the next collection.
  const std::string& CollectReadingFile(const std::string& name);
  // The viewer's form: appends every line followed by CR LF to `textBox` and empties the
  // reading kept by the other form.
  void CollectReadingFile(const std::string& name, std::string& textBox);
  // The found flag of the last lookup of the meetings or of LookupText: 1 found, 0 not.
  int FoundFlagValue() const;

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
  // The journal's entry of the game in progress: 0 until the journal keeps it, and between games.
  long long CurrentEntry() const;

  // --- Files and problems.
  // Folders searched for data files, in order; the working directory alone by default.
  void SetDataDirectories(std::vector<std::filesystem::path> directories);
  // The first existing `name` in the data folders, else `name` in the first of them.
  std::filesystem::path DataFile(std::string_view name) const;
  // Receives each problem the player should hear about (a missing or damaged knowledge base, no
  // reading directory, a journal fault), once per kind and subject in the run. A problem that comes
  // up before it is set is told the next time it comes up.
  void SetProblemListener(std::function<void(const Problem&)> listener);
  // Hands `problem` to the listener the first time its kind and subject come up in the run.
  void Report(const Problem& problem);

 private:
  // Section 0 of the card at position k, a line break, section 1.
  void WriteCardSections(int k);
  // The meetings of the positions of `run`; each of their lookups sets the found flag.
  void LookupMeetings(PositionRange run);
  // Ends the open reading and gives back its bytes.
  std::string collect(const std::string& name);
  // Writes fixed UTF-8 text to the open reading file in Windows-1252.
  void writeText(std::string_view utf8);
  // Tells the game in progress of the card at position k, `read` when its reading was composed.
  void noteCard(int k, bool read);

  // Tables are indexed from 1; index 0 is unused.
  std::array<std::string, kCardCount + 1> DeckPictures;  // "kvr05.jpg"
  std::array<std::string, kCardCount + 1> DeckNumbers;   // "05"
  std::array<float, kPositionCount + 1> Positions{};     // deck slot per position, 0 = no card
  int DrawMode = 0;
  const std::string KnowledgeBaseName = "kvr";  // the file is KnowledgeBaseName + ".dir"
  int FoundFlag = 0;
  const std::string ReadingFileName = "texte.txt";
  std::string ReadingBuffer;
  std::vector<std::filesystem::path> DataDirectories{"."};

  std::unique_ptr<RandomSource> random_;
  OpenKnowledgeBase openKnowledgeBase_;
  std::unique_ptr<ReadingStore> readings_;
  // The 27 card names, read at the first CardName.
  mutable std::optional<std::array<std::string, kCardCount + 1>> cardNames_;
  std::function<void(const Problem&)> problemListener_;
  std::set<std::pair<ProblemKind, std::string>> reported_;
  GameRecorder recorder_;
};

}  // namespace engine
