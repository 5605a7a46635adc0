#pragma once
// How a run composes its readings: a reading file opened, knowledge-base lookups and fixed lines
// written into it, then collected (read back line by line and deleted). The shared module's
// reading-file steps are done here; texts are UTF-8, the reading file Windows-1252.

#include <memory>
#include <string>
#include <string_view>

#include "engine/DataFolders.h"
#include "engine/KnowledgeBase.h"
#include "engine/ProblemTeller.h"
#include "engine/ReadingStore.h"
#include "engine/RecordSource.h"

namespace engine {

class ReadingCycle {
 public:
  // Lookups open `knowledgeBase`, as `folders` find it, through `openBase`, once each; their
  // problems, and the reading files', are told to `problems`. `store` null: reading files in a
  // private directory made for the run (ReadingFile.h).
  ReadingCycle(std::string knowledgeBase, OpenKnowledgeBase openBase,
               std::unique_ptr<ReadingStore> store, const DataFolders& folders,
               ProblemTeller& problems);
  ~ReadingCycle();  // removes the run's private reading directory
  ReadingCycle(const ReadingCycle&) = delete;
  ReadingCycle& operator=(const ReadingCycle&) = delete;

  // Opens `name` for writing, emptying it. A reading still open is released first.
  void open(const std::string& name);
  // Appends the paragraph stored under `key`, laid out by `layout`, to the open reading; true
  // when the key exists.
  bool lookUp(std::string_view key, Layout layout = Layout::Joined);
  // Appends fixed text.
  void write(std::string_view utf8);
  // Section 0 of card `number` ("05"), a line break, section 1; the line break alone for "".
  void writeCardSections(std::string_view number);
  // Closes the reading opened under `name`, reads it back with a CR LF before every line, and
  // deletes it. Nothing is read under another name.
  std::string collect(const std::string& name);
  // The viewer's form: appends every line followed by CR LF to `textBox`.
  void collect(const std::string& name, std::string& textBox);
  // The knowledge base as a lookup opens it; nullptr when it cannot be opened.
  std::unique_ptr<RecordSource> openKnowledgeBase() const;

 private:
  const std::string knowledgeBase_;
  OpenKnowledgeBase openBase_;
  const DataFolders& folders_;
  ProblemTeller& problems_;
  std::unique_ptr<ReadingStore> store_;
};

}  // namespace engine
