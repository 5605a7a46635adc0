#pragma once
// A journal of many years of play for the benchmarks: Crosses and Question games played through
// the engine on the shipped knowledge base, their cards drawn, read and composed as the games
// compose them, each game kept as the journal keeps it once the game is over (its rows, its
// texts and its row of the search index).

#include <QString>
#include <filesystem>

namespace bench {

// The journal file of `games` games in `folder`, written there the first time and kept for the
// later runs (a file half written by a run that was stopped is written again).
QString lifetimeJournal(const std::filesystem::path& folder, int games,
                        const std::filesystem::path& knowledgeBaseFolder);

}  // namespace bench
