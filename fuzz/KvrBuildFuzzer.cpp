// The kvr source compiler on arbitrary source text. What it accepts must be a knowledge base
// without faults, whose dump compiles back to the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Record.h"
#include "fuzz/Require.h"
#include "tools/kvr/Checker.h"
#include "tools/kvr/Compiler.h"
#include "tools/kvr/Dumper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const kvr::Compiled compiled = kvr::compileSources({{"fuzz.kvr", text}});
  if (!compiled.errors.empty()) {
    require(compiled.bytes.empty(), "refused sources give no file");
    return 0;
  }
  require(compiled.bytes.size() % engine::kRecordSize == 0, "whole records");
  if (compiled.bytes.empty()) return 0;  // no paragraph at all

  require(kvr::checkKnowledgeBase(compiled.bytes).empty(), "the compiled file has no fault");
  const kvr::Compiled again =
      kvr::compileSources({{"dump.kvr", kvr::dumpKnowledgeBase(compiled.bytes)}});
  require(again.errors.empty() && again.bytes == compiled.bytes, "the dump builds the same file");
  return 0;
}
