/*
 * Composes a reading in a store and hands it back as UTF-8 lines. A reading is started by open,
 * extended by lookUp and write in Windows-1252, and ended by collect, which must be given the name
 * it was opened under. Each lookup opens the knowledge base anew, writes the text it got whatever
 * the status, and passes problems to the shared teller.
 */
#include "engine/ReadingCycle.h"

#include "engine/Cp1252.h"
#include "engine/Keys.h"
#include "engine/ReadingFile.h"

namespace engine {

namespace {

// Calls `f` with each line of `text`: the characters up to each CR LF, and the last line also
// when it has no line break.
template <typename F>
void forEachLine(std::string_view text, F f) {
  // A closing CR LF leaves nothing behind it, so "a\r\nb\r\n" gives "a" and "b" without an empty
  // third line, and empty text gives no call at all.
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
    // lookUp asks only about a status other than Ok, so the kind returned below stands for a
    // failed read.
    case KnowledgeBaseStatus::Ok:
    case KnowledgeBaseStatus::Unreadable:
      break;
  }
  return ProblemKind::KnowledgeBaseUnreadable;
}

}  // namespace

// References to `folders` and `problems` are kept, the latter also by the default store's
// callback, so both objects must outlive this one.
ReadingCycle::ReadingCycle(std::string knowledgeBase, OpenKnowledgeBase openBase,
                           std::unique_ptr<ReadingStore> store, const DataFolders& folders,
                           ProblemTeller& problems)
    : knowledgeBase_(std::move(knowledgeBase)),
      openBase_(openBase ? std::move(openBase) : OpenKnowledgeBase(openKnowledgeBaseFile)),
      folders_(folders),
      problems_(problems),
      store_(store ? std::move(store)
                   : std::make_unique<ReadingFile>(
                         [&problems](const Problem& problem) { problems.tell(problem); })) {}

ReadingCycle::~ReadingCycle() = default;

void ReadingCycle::open(const std::string& name) {
  store_->open(name);
}

bool ReadingCycle::lookUp(std::string_view key, Layout layout) {
  std::string text;
  LookupResult result;
  if (const auto base = openKnowledgeBase()) {
    result = lookupParagraph(*base, key, layout, text);
  } else {
    result.status = KnowledgeBaseStatus::Missing;
  }
  // When the base could not be opened, `text` is still empty and the reading stays as it was.
  store_->write(text);
  if (result.status != KnowledgeBaseStatus::Ok) {
    problems_.tell({knowledgeBaseProblem(result.status), knowledgeBase_});
  }
  if (result.damaged) problems_.tell({ProblemKind::KnowledgeBaseDamaged, knowledgeBase_});
  return result.found;
}

void ReadingCycle::write(std::string_view utf8) {
  // Text that has no Windows-1252 form as a whole adds nothing to the reading.
  store_->write(utf8ToCp1252(utf8).value_or(std::string()));
}

void ReadingCycle::writeCardSections(std::string_view number) {
  // A position without card has no keys: only the line break between the sections is written.
  if (!number.empty()) lookUp(CardKey(number, kSectionName));
  write("\r\n");
  if (!number.empty()) lookUp(CardKey(number, kSectionMeaning));
}

std::string ReadingCycle::collect(const std::string& name) {
  std::string reading;
  // The lines "a" and "b" come back as "\r\na\r\nb"; the viewer's form below gives "a\r\nb\r\n".
  forEachLine(cp1252ToUtf8(store_->collect(name)), [&reading](std::string_view line) {
    reading += "\r\n";
    reading += line;
  });
  return reading;
}

void ReadingCycle::collect(const std::string& name, std::string& textBox) {
  forEachLine(cp1252ToUtf8(store_->collect(name)), [&textBox](std::string_view line) {
    textBox += line;
    textBox += "\r\n";
  });
}

std::unique_ptr<RecordSource> ReadingCycle::openKnowledgeBase() const {
  return openBase_(folders_.find(knowledgeBase_));
}

}  // namespace engine
