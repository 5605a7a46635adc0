#pragma once
// The invariants of a knowledge base file that the lookup relies on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

struct Fault {
  std::size_t record = 0;  // numbered from 1; 0 for the file as a whole
  std::string message;
};

// Checks whole records, keys spelled by digits and ascending as floats (NaN is a fault), lines
// numbered 1, 2, 3 ... within a key, and texts of printable Windows-1252 characters padded with
// spaces. A file without faults is one that `kvr build` can make, so its dump builds it back.
std::vector<Fault> checkKnowledgeBase(std::string_view bytes);

}  // namespace kvr
