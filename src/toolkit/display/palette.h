#pragma once

#include <array>
#include <cstdint>

namespace pw {

// Colour numbers 1..128 map to attribute bytes; index 0 is unused.
using Palette = std::array<std::uint8_t, 129>;

// The colour numbers the toolkit and the screens draw with.
namespace pal {
enum : int {
  kTimedNoticeFrame = 2,
  kTimedNoticeText = 3,
  kNoticeFrame = 5,
  kNoticeText = 6,
  kNoticeTitle = 7,
  kNoticeHighlight = 8,
  kVerifyFrame = 10,
  kVerifyText = 11,
  kVerifyTitle = 12,
  kVerifyHighlight = 13,
  kSelectFrame = 15,
  kSelectText = 16,
  kSelectTitle = 17,
  kSelectHighlight = 18,
  kPromptFrame = 20,  // the one-line questions: a file name, a number
  kPromptText = 21,
  kPromptTitle = 22,
  kFileListFrame = 33,
  kFileListItem = 34,
  kFileListTitle = 35,
  kFileListHighlight = 36,
  kPopUpFrame = 38,
  kPopUpItem = 39,
  kPopUpHighlight = 40,
  kPopUpHotLetter = 41,
  kFormBackdrop = 70,
  kFieldEdit = 73,
  kFieldShow = 74,
  kStatusNormal = 77,
  kStatusHighlight = 78,
  kControlCharacters = 79,  // as a field shows them; the operation screen's status highlight
};
}  // namespace pal

enum class PaletteVariant { kColour, kBlackAndWhite, kMonochrome };

// The built-in tables: colour modes, black-and-white mode 2, monochrome mode 7.
const Palette& BuiltInPalette(PaletteVariant variant);

}  // namespace pw
