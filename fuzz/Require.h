#pragma once
// A property every input must keep: a broken one ends the run as a crash, which libFuzzer
// reports with the input that broke it.

#include <cstdio>
#include <cstdlib>

inline void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}
