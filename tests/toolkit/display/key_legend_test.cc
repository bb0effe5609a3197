#include "display_fixture.h"
#include "toolkit/display/key_legend.h"

namespace pw::testing {
namespace {

TEST_F(DisplayTest, PlainLegendNamesTheCommandsOfF1ToF10) {
  BuildKeyLegends({});
  ShowKeyLegend(1);
  EXPECT_EQ(term.Line(25),
            " 1 Help  2BotmLn 3Ins/Ov 4DelWrd 5ClrEOF 6Clear  7Restor 8 Print 9 Case 10Abort ");
  EXPECT_EQ(term.AttrAt(25, 1), 0x4F) << "number colour 24";
  EXPECT_EQ(term.AttrAt(25, 3), 0x70) << "name colour 25";
  // The tenth entry starts at column 73, so column 74 is the 0 of "10".
  EXPECT_EQ(term.AttrAt(25, 74), 0x4F);
  EXPECT_EQ(Tk().legend_set_shown, 1);
}

TEST_F(DisplayTest, CtrlLegendCarriesItsLetterAndUnnamedCommandsAreBlank) {
  BuildKeyLegends({});
  ShowKeyLegend(3);
  EXPECT_EQ(term.Line(25).substr(0, 16), "C1       2 None ");
  EXPECT_EQ(term.AttrAt(25, 1), 0x3F);
}

TEST_F(DisplayTest, ChainHoldsTheNonEmptySetsNotLeftOut) {
  BuildKeyLegends({});
  EXPECT_EQ(Tk().legend_chain, (std::vector<int>{1, 3})) << "Shift and Alt keys do nothing";
  // The bits are set numbers; leaving out 2, 3 and 4 keeps just set 1.
  BuildKeyLegends(std::bitset<5>{}.set(2).set(3).set(4));
  EXPECT_EQ(Tk().legend_chain, (std::vector<int>{1}));
}

}  // namespace
}  // namespace pw::testing
