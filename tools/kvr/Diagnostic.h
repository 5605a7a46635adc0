#pragma once
// An error found in a knowledge base source, reported as "FILE:LINE: message".

#include <string>

namespace kvr {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

inline std::string toString(const Diagnostic& d) {
  return d.file + ":" + std::to_string(d.line) + ": " + d.message;
}

}  // namespace kvr
