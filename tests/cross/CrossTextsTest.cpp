// The synthesis, guidance and rank-answer rules of the Cross, without a window.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Fixtures.h"
#include "cross/CrossState.h"
#include "cross/RankAnswer.h"

namespace {

using testsupport::kCrLf;

// Readings as the reading file gives them: each begins with a line break.
std::string reading(int card) {
  // The leading break is part of the reading, so a heading followed by its own break and then a
  // reading leaves one empty line between the two.
  return kCrLf + "Lame 0" + std::to_string(card) + " ";
}

TEST(CrossSynthesis, FiveCardsComposeWithTheirOwnLineBreaks) {
  const std::string h1 = "Première Lame, la Dominante de votre vie acuelle, ";
  const std::string h2 = "Deuxième Lame, vos désirs, vos espoirs et vos craintes. ";
  const std::string h3 = "La Troisième Lame, le travail à accomplir, les efforts à fournnir. ";
  const std::string h4 = "Quatrième Lame, les événements proches, passés ou à venir. ";
  const std::string h5 = "La cinquième Lame, ce qui doit arriver à plus ou moins long terme. ";

  // Card 1 must start afresh: the expected text below holds none of this string, so the first call
  // drops the synthesis it is given, while calls 2 to 5 build on theirs.
  std::string synthesis = "left over from an earlier spread";
  for (int n = 1; n <= 5; ++n) synthesis = cross::extendSynthesis(n, synthesis, reading(n));

  // The breaks between a reading and the next heading differ by card: one after reading 1, two
  // after reading 2, three after reading 3, two after reading 4. Building the text with one fixed
  // separator would fail here.
  EXPECT_EQ(synthesis, h1 + kCrLf + reading(1) + kCrLf + h2 + kCrLf + reading(2) + kCrLf + kCrLf +
                           h3 + kCrLf + reading(3) + kCrLf + kCrLf + kCrLf + h4 + kCrLf +
                           reading(4) + kCrLf + kCrLf + h5 + kCrLf + reading(5) + kCrLf);
}

TEST(CrossSynthesis, EmptyReadingStillEntersItsHeading) {
  // Shows which call owns the breaks: card 4 puts two before its heading, one after it, then the
  // reading, and nothing behind. Of the three breaks that follow reading 3 in a full spread, one
  // therefore comes from card 3's own call.
  EXPECT_EQ(cross::extendSynthesis(4, "S", kCrLf),
            "S" + kCrLf + kCrLf + "Quatrième Lame, les événements proches, passés ou à venir. " +
                kCrLf + kCrLf);
}

struct ComplementCase {
  int rank;
  std::string appended;  // what the complement adds after the synthesis "S", reading "R"
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ComplementCase; without it a failure would print the row as raw bytes.
void PrintTo(const ComplementCase& row, std::ostream* os) {
  *os << "rank " << row.rank;
}

class ComplementSynthesis : public testing::TestWithParam<ComplementCase> {};

TEST_P(ComplementSynthesis, AppendsHeadingAndReading) {
  EXPECT_EQ(cross::complementSynthesis(GetParam().rank, "S", "R"), "S" + GetParam().appended);
}

// The rows are deliberately uneven: only ranks 3 and 5 end with a break after the reading, and
// only rank 3 has no space after its full stop.
INSTANTIATE_TEST_SUITE_P(
    Ranks, ComplementSynthesis,
    testing::Values(
        ComplementCase{1, kCrLf + "Complément de la Première Lame. " + kCrLf + "R"},
        ComplementCase{2, kCrLf + "Complément de le deuxième Lame. " + kCrLf + "R"},
        ComplementCase{3, kCrLf + "Complément à la troisième Lame." + kCrLf + "R" + kCrLf},
        ComplementCase{4, kCrLf + "Complément à la quatrième lame. " + kCrLf + "R"},
        ComplementCase{5, kCrLf + "Complément à la cinquième lame. " + kCrLf + "R" + kCrLf}),
    [](const testing::TestParamInfo<ComplementCase>& row) {
      // A suffix may hold only letters, digits and underscores and must be unique in the suite,
      // hence the rank rather than the text.
      return "Rank" + std::to_string(row.param.rank);
    });

TEST(CrossGuidance, TwoLinesJoinedByOneLineBreak) {
  EXPECT_EQ(cross::crossGuidance(4),
            "La Quatrième lame vous décrits les événements passés ou proches en relation avec la "
            "question." +
                kCrLf + "Pressez le bouton tirage pour connaître l'avenir.");
  EXPECT_EQ(cross::complementGuidance(3),
            "Complément à la troisdième lame." + kCrLf +
                "Vous pouvez pressez le bouton complément, demander la synthèse ou appuyer sur "
                "retour.");
}

TEST(CrossState, AllComplementsTakenOnlyWithFiveFlags) {
  cross::CrossState state;
  // Flags are indexed by the rank itself, 1 to 5, and set out of order with 4 left out, so a check
  // of the last flag alone would wrongly pass.
  for (int rank : {3, 1, 5, 2}) state.ComplementTaken[rank] = 1;
  EXPECT_FALSE(state.allComplementsTaken());
  state.ComplementTaken[4] = 1;
  EXPECT_TRUE(state.allComplementsTaken());
}

struct AnswerCase {
  const char* name;
  std::string answer;
  // The whole part, then whether a non-zero fraction follows it: 2.5 gives {2, true}, 3.00 gives
  // {3, false}.
  cross::LeadingNumber number;
  // 0 stands for an answer that names no rank from 1 to 5.
  int rank;
};

void PrintTo(const AnswerCase& row, std::ostream* os) {
  *os << '"' << row.answer << '"';
}

class RankAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(RankAnswer, ReadsTheLeadingNumber) {
  // Both steps are checked on the same answer, so a failure tells a misread number from a wrong
  // verdict on a number read correctly.
  EXPECT_EQ(cross::readLeadingNumber(GetParam().answer), GetParam().number);
  EXPECT_EQ(cross::rankFromAnswer(GetParam().answer), GetParam().rank);
}

// Reading stops at the first character that cannot continue the number, so "2,5" is rank 2 while
// "2.5" is refused for its fraction. The two long numbers are 2^32 + 3 and 2^64 + 3: cut to 32 or
// 64 bits they would pass for rank 3, so they must read as the cap, which is no rank.
INSTANTIATE_TEST_SUITE_P(
    Answers, RankAnswer,
    testing::Values(
        AnswerCase{"Empty", "", {0, false}, 0}, AnswerCase{"NoNumber", "trois", {0, false}, 0},
        AnswerCase{"Zero", "0", {0, false}, 0}, AnswerCase{"One", "1", {1, false}, 1},
        AnswerCase{"Five", "5", {5, false}, 5}, AnswerCase{"Six", "6", {6, false}, 0},
        AnswerCase{"MinusOne", "-1", {-1, false}, 0}, AnswerCase{"PlusFour", "+4", {4, false}, 4},
        AnswerCase{"TwoAndAHalf", "2.5", {2, true}, 0},
        AnswerCase{"HalfWithoutWhole", ".5", {0, true}, 0},
        AnswerCase{"ZeroFraction", "3.00", {3, false}, 3},
        AnswerCase{"PointOnly", "4.", {4, false}, 4},
        AnswerCase{"LettersAfter", "3abc", {3, false}, 3},
        AnswerCase{"BlanksBefore", "  3", {3, false}, 3},
        AnswerCase{"TabBefore", "\t2", {2, false}, 2},
        AnswerCase{"CommaEndsTheNumber", "2,5", {2, false}, 2},
        AnswerCase{"SecondPointEndsIt", "1.0.5", {1, false}, 1},
        AnswerCase{"BlankAfterSign", "- 3", {0, false}, 0},
        AnswerCase{"BlankInside", "1 2", {1, false}, 1},
        AnswerCase{"WrapsIn32Bits", "4294967299", {cross::kLeadingNumberCap, false}, 0},
        AnswerCase{"WrapsIn64Bits", "18446744073709551619", {cross::kLeadingNumberCap, false}, 0}),
    [](const testing::TestParamInfo<AnswerCase>& row) { return std::string(row.param.name); });

}  // namespace
