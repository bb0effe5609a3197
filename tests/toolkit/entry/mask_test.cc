/*
 * Checks the mask functions without a terminal: splitting a mask into parts, the characters each
 * code admits, the compact form, the text shown for a value and whether a part is complete. A mask
 * mixes literal characters with low byte values that each stand for one typed position. The parts
 * found by Parse_Mask feed the display function, which places a value stored without literals
 * between them.
 */
#include "toolkit/entry/mask.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// The code is the byte value itself, not a digit: code 4 is the byte 4, while a printed "4" in a
// mask is a literal.
std::string Codes(int code, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}

std::string PhoneMask() { return "(" + Codes(5, 3) + ") " + Codes(4, 3) + "-" + Codes(4, 4); }

// A part holds its code, its offset in the mask from 0, its length and its start in the stored
// value from 1. The last part follows the 10 mask characters "(555) 123-" and 6 stored digits,
// hence 10 and 7.
TEST(MaskTest, PhoneMaskHasThreeParts) {
  const auto parts = Parse_Mask(PhoneMask());
  ASSERT_TRUE(parts);
  ASSERT_EQ(parts->size(), 3u);
  EXPECT_EQ((*parts)[0], (Mask_Part{5, 1, 3, 1}));
  EXPECT_EQ((*parts)[1], (Mask_Part{4, 6, 3, 4}));
  EXPECT_EQ((*parts)[2], (Mask_Part{4, 10, 4, 7}));
  EXPECT_EQ(Total_Length(*parts), 10);
}

// A change of code starts a new part even with no literal between. Five parts still parse; a sixth
// makes the result empty.
TEST(MaskTest, AdjacentRunsOfDifferentCodesArePartsAndSixIsTooMany) {
  const auto two = Parse_Mask(Codes(1, 2) + Codes(4, 3));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[1].offset, 2);
  EXPECT_TRUE(Parse_Mask("1" + Codes(4, 1) + "2" + Codes(4, 1) + "3" + Codes(4, 1) + "4" +
                         Codes(4, 1) + "5" + Codes(4, 1)));
  EXPECT_FALSE(Parse_Mask(Codes(4, 1) + "/" + Codes(4, 1) + "/" + Codes(4, 1) + "/" + Codes(4, 1) +
                          "/" + Codes(4, 1) + "/" + Codes(4, 1)));
}

// Codes 4 and 5 differ in the blank, which 5 admits; that is what lets a phone's area code be left
// out.
TEST(MaskTest, CodeCharacterSets) {
  EXPECT_TRUE(Mask_Code_Characters(0).all());
  EXPECT_TRUE(Mask_Code_Characters(1).test('q'));
  EXPECT_FALSE(Mask_Code_Characters(1).test('1'));
  EXPECT_TRUE(Mask_Code_Characters(2).test('_'));
  EXPECT_FALSE(Mask_Code_Characters(3).test(127));
  EXPECT_TRUE(Mask_Code_Characters(3).test('~'));
  EXPECT_FALSE(Mask_Code_Characters(4).test(' '));
  EXPECT_TRUE(Mask_Code_Characters(5).test(' '));
  EXPECT_TRUE(Mask_Code_Characters(6).test('-'));
  EXPECT_FALSE(Mask_Code_Characters(6).test('.'));
  EXPECT_TRUE(Mask_Code_Characters(7).test('.'));
  EXPECT_TRUE(Mask_Code_Characters(8).test('f'));
  EXPECT_FALSE(Mask_Code_Characters(8).test('g'));
  EXPECT_FALSE(Mask_Code_Characters(9).test('8'));
  EXPECT_TRUE(Mask_Code_Characters(10).test('y'));
  EXPECT_EQ(Mask_Code_Characters(10).count(), 4u);
}

TEST(MaskTest, CompactMaskExpands) {
  // The second byte is the repeat count, 0x1e or 30, and the third the code to repeat. A mask
  // without the leading 0x1f comes back unchanged.
  const std::string compact{'\x1f', '\x1e', '\x03'};
  EXPECT_EQ(Expand_Compact_Mask(compact), Codes(3, 30));
  EXPECT_EQ(Expand_Compact_Mask(Codes(3, 4)), Codes(3, 4));
}

// The last argument matters for a blank value: true keeps the literals visible, false blanks all
// 14 columns.
TEST(MaskTest, DisplayTextShowsPartsAndLiterals) {
  const std::string mask = PhoneMask();
  const auto parts = *Parse_Mask(mask);
  EXPECT_EQ(Masked_Display_Text(mask, parts, "5551234567", true), "(555) 123-4567");
  EXPECT_EQ(Masked_Display_Text(mask, parts, "5551234567", false), "(555) 123-4567");
  EXPECT_EQ(Masked_Display_Text(mask, parts, std::string(10, ' '), true), "(   )    -    ");
  EXPECT_EQ(Masked_Display_Text(mask, parts, std::string(10, ' '), false), std::string(14, ' '));
  EXPECT_EQ(Masked_Display_Text(Codes(3, 5), *Parse_Mask(Codes(3, 5)), "ab", true), "ab   ");
}

// Code 4 needs each position filled, while code 5 accepts blanks. With the last argument true, a
// code 5 part must be wholly blank or wholly filled, so "  5" fails.
TEST(MaskTest, PartCompleteness) {
  EXPECT_TRUE(Part_Complete("123", 4, false));
  EXPECT_FALSE(Part_Complete("12 ", 4, false));
  EXPECT_TRUE(Part_Complete(" 1", 5, false));
  EXPECT_TRUE(Part_Complete("   ", 5, true));
  EXPECT_FALSE(Part_Complete("  5", 5, true));
  EXPECT_TRUE(Part_Complete("555", 5, true));
}

}  // namespace
}  // namespace pw
