#pragma once
// A journal as version 4 of the game made it, before the notes: its tables and two Crosses, the
// first laid (3: "Le Pont", "Une rivière large."), the second drawn (4: "La Santé", "Un matin
// clair."), in WAL mode.

namespace journaltest {

inline const char* const kVersion4Journal[] = {
    "CREATE TABLE entries (id INTEGER PRIMARY KEY, played_at TEXT NOT NULL, game TEXT NOT NULL, "
    "sex TEXT NOT NULL DEFAULT '', subject TEXT NOT NULL DEFAULT '', status TEXT NOT NULL "
    "DEFAULT '', card_names TEXT NOT NULL DEFAULT '', laid INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE cards (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, seq "
    "INTEGER NOT NULL, position INTEGER NOT NULL, number TEXT NOT NULL, name TEXT NOT NULL, "
    "PRIMARY KEY (entry, seq))",
    "CREATE TABLE texts (entry INTEGER NOT NULL REFERENCES entries(id) ON DELETE CASCADE, seq "
    "INTEGER NOT NULL, caption TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY (entry, seq))",
    "CREATE VIRTUAL TABLE entry_search USING fts5(cards, texts, tokenize = 'unicode61 "
    "remove_diacritics 2')",
    "INSERT INTO entries VALUES (3, '2024-03-01 20:00:00', 'cross', '', '', '', 'Le Pont', 1), "
    "(4, '2024-03-02 21:00:00', 'cross', '', '', '', 'La Santé', 0)",
    "INSERT INTO cards VALUES (3, 0, 1, '12', 'Le Pont'), (4, 0, 1, '05', 'La Santé')",
    "INSERT INTO texts VALUES (3, 0, 'La Dominante de votre question.', 'Une rivière large.'), "
    "(4, 0, 'La Dominante de votre question.', 'Un matin clair.')",
    "INSERT INTO entry_search (rowid, cards, texts) VALUES (3, 'Le Pont, lames posées', 'Une "
    "rivière large.'), (4, 'La Santé', 'Un matin clair.')",
    "PRAGMA journal_mode = WAL",
    "PRAGMA user_version = 4",
};

}  // namespace journaltest
