#pragma once
// The shared reading state of a run and the operations that every game builds its readings with:
// the deck and the spread positions, the readings of its cards and their meetings, and the game
// in progress. One object lives for the whole run; start-up hands it to each screen. Its reading
// files (ReadingCycle), data folders and problems are parts of their own.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CardFaces.h"
#include "engine/DataFolders.h"
#include "engine/GameRecord.h"
#include "engine/GameRecorder.h"
#include "engine/KnowledgeBase.h"
#include "engine/Laying.h"
#include "engine/ProblemTeller.h"
#include "engine/Random.h"
#include "engine/ReadingCycle.h"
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
  // When DrawMode is 0, puts into position k a random slot that no lower position holds.
  void DrawPosition(int k);
  // Puts deck slot `slot` at position k (0 empties it; a slot outside the deck holds no card);
  // positions outside 1 to kPositionCount are ignored.
  void SetPosition(int k, int slot);
  // The deck slot of position k, or 0 when it holds no card.
  int SlotAt(int k) const;
  // The first slot whose card number is `number` ("01" to "27"), or 0 when none holds it.
  int FindDeckSlot(std::string_view number) const;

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

  // CardFaces: the deck's pictures and names for the windows. A card's name is what its section
  // 0 gives before " — " ("L’Homme"), "Lame NN" when the knowledge base has no such text; the
  // names are read once a run, at the first card named.
  std::filesystem::path PictureFile(std::string_view pictureName) const override;
  CardFace FaceOf(int slot) const override;
  // The name of card `number` ("01" to "27"), as FaceOf gives it, whatever the deck: what the
  // journal's statistics name every card by.
  std::string CardName(std::string_view number) const;
  void PictureUnreadable(const std::filesystem::path& file, const std::string& why) override;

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

  // --- Where the run finds its data files (the working directory alone by default), and whom
  // it tells of its problems (a missing or damaged knowledge base, no reading directory, a
  // journal fault, a card picture that cannot be read), each once.
  DataFolders& dataFolders() { return dataFolders_; }
  const DataFolders& dataFolders() const { return dataFolders_; }
  ProblemTeller& problems() { return problems_; }

 private:
  // The reading-file steps, done by readingCycle_.
  void OpenReadingFile(const std::string& name);
  // Closes the reading file, reads it back into ReadingBuffer (a CR LF before every line), and
  // deletes it.
  const std::string& CollectReadingFile(const std::string& name);
  // The viewer's form: appends every line followed by CR LF to `textBox`, and empties
  // ReadingBuffer.
  void CollectReadingFile(const std::string& name, std::string& textBox);
  // Section 0 of the card at position k, a line break, section 1.
  void WriteCardSections(int k);
  // The meetings of the positions of `run`; each of their lookups sets FoundFlag.
  void LookupMeetings(PositionRange run);

  // The two-digit card number at position k, or "" when it holds no card.
  std::string CardNumberAt(int k) const;
  // The card number ("05") and picture file name ("kvr05.jpg") of deck slot `slot`; "" outside
  // the deck.
  const std::string& DeckNumber(int slot) const;
  const std::string& DeckPicture(int slot) const;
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

  std::unique_ptr<RandomSource> random_;
  DataFolders dataFolders_;
  ProblemTeller problems_;
  ReadingCycle readingCycle_;
  // The 27 card names, read at the first CardName.
  mutable std::optional<std::array<std::string, kCardCount + 1>> cardNames_;
  GameRecorder recorder_;
};

}  // namespace engine
