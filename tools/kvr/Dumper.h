#pragma once
// Printing a knowledge base file back as source.

#include <string>
#include <string_view>

namespace kvr {

// The UTF-8 source of the whole records of `bytes`: each key in brackets, each record on a line
// of its own in the "=" form, its padding spaces dropped. For a file in which checkKnowledgeBase
// finds no fault, `kvr build` compiles this text back into the same bytes.
std::string dumpKnowledgeBase(std::string_view bytes);

}  // namespace kvr
