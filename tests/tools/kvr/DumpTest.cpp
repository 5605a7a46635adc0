/*
 * Checks how a key held as a float is spelled in digits, and that a dumped knowledge base compiles
 * back to the same bytes. At eleven digits a float cannot hold every whole number, so a dump may
 * spell a key otherwise than its source did; the digits need only read back as the same float. A
 * table fixes single spellings, a loop sweeps the magnitudes through engine::keyValue, and the
 * last test takes one source through the compiler, the checker, the dumper and the compiler again.
 */
#include "tools/kvr/Dumper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Keys.h"
#include "tools/kvr/Checker.h"
#include "tools/kvr/Compiler.h"
#include "tools/kvr/Formatting.h"

namespace {

struct KeyCase {
  const char* name;
  float key;
  std::optional<std::string> digits;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
  *out << row.name;
}

class KeyDigitsTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDigitsTable, SpellsTheKey) {
  EXPECT_EQ(kvr::keyDigits(GetParam().key), GetParam().digits);
}

// Small keys are padded with zeros to eleven digits. Near 90102030336 floats lie 8192 apart, so
// the rounder 90102030000 still reads back as that float. A key that digits alone cannot spell,
// minus zero included, gives no value.
INSTANTIATE_TEST_SUITE_P(Dump, KeyDigitsTable,
                         testing::Values(KeyCase{"Zero", 0.0f, "00000000000"},
                                         KeyCase{"Help", 1e7f, "00010000000"},
                                         KeyCase{"CardKey", 10099999744.0f, "10100000000"},
                                         KeyCase{"MeetingKey", 90102030336.0f, "90102030000"},
                                         KeyCase{"Huge", 1e30f, "1000000015047466219876688855040"},
                                         KeyCase{"Negative", -1.0f, std::nullopt},
                                         KeyCase{"NegativeZero", -0.0f, std::nullopt},
                                         KeyCase{"Fraction", 2.5f, std::nullopt},
                                         KeyCase{"Infinite", INFINITY, std::nullopt},
                                         KeyCase{"NaN", std::nanf(""), std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Dump, KeyDigitsRoundToTheSameFloat) {
  // Each step multiplies by 1.37 and moves on to the next float, so the keys are not round
  // numbers; some hundred of them reach 1e15.
  for (float key = 1; key < 1e15f; key = std::nextafter(key * 1.37f, INFINITY)) {
    // Fractions have no spelling, so the key is cut to a whole number first.
    const float whole = std::trunc(key);
    const std::optional<std::string> digits = kvr::keyDigits(whole);
    ASSERT_TRUE(digits);
    EXPECT_EQ(engine::keyValue(*digits), whole) << *digits;
  }
}

std::string build(const std::string& source) {
  const kvr::Compiled compiled = kvr::compileSources({{"source.kvr", source}});
  // Source errors fail the test without ending it, so all of them are shown.
  for (const kvr::Diagnostic& d : compiled.errors) ADD_FAILURE() << kvr::toString(d);
  return compiled.bytes;
}

// Every kind of record: marks, accents, spaces only, leading spaces, a "=" and a "#" at the start,
// keys that print otherwise than written, a text under two keys.
const std::string kSource = R"([0010000000]
=Aide, ligne 1
=
=µAprès un blanc
[10501000000]
Un texte assez long pour tenir sur plusieurs enregistrements : il parle de la santé, du corps
et de l'âme, de l'œuvre du temps et de ce qui « dure ».

Un second paragraphe.
| Une ligne.
|
=  deux espaces devant
==égal devant
=#dièse devant
[90102030405]
Rencontre de 01 02 03 — 5 € ‰ Ÿ.
[90201000000] [90102000000]   # one text, two keys
| Rencontre de 01 et 02, dans un ordre ou dans l’autre.
[0]
Zéro.
)";

TEST(Dump, BuildsBackTheSameFile) {
  const std::string bytes = build(kSource);
  ASSERT_TRUE(kvr::checkKnowledgeBase(bytes).empty());
  const std::string dumped = kvr::dumpKnowledgeBase(bytes);
  // Byte equality holds although [90102030405] comes back as [90102030000]: both digits strings
  // round to the float 90102030336.
  EXPECT_EQ(build(dumped), bytes);
  EXPECT_NE(dumped.find("[00010000000]\n=Aide, ligne 1\n=\n=µAprès un blanc\n\n"),
            std::string::npos)
      << dumped;
  EXPECT_NE(dumped.find("[90102030000]\n=Rencontre"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("[90102000000]\n= Rencontre de 01 et 02"), std::string::npos) << dumped;
  EXPECT_NE(dumped.find("[90201000000]\n= Rencontre de 01 et 02"), std::string::npos) << dumped;
}

}  // namespace
