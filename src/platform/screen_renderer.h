#pragma once

#include <cstdint>
#include <string>

#include "platform/terminal.h"

namespace pw {

// How a terminal shows the 16 colours of the PC text screen.
enum class ColourMode {
  kEight,       // 8 colours; bright foreground as bold (the Linux console)
  kSixteen,     // the 16 colours, bright as 90..97
  kTrueColour,  // the exact CGA colours as 24-bit RGB
};

// From $TERM and $COLORTERM (either may be null).
ColourMode ColourModeFromEnvironment(const char* term, const char* colorterm);

// The SGR sequence that selects a PC attribute byte (bits 0-3 foreground,
// 4-6 background, 7 blink), starting from the default rendition.
std::string AttributeSequence(std::uint8_t attribute, ColourMode mode);

// The ECMA-48 bytes that turn what the terminal shows from `previous` into
// `next`, characters in UTF-8. The screen sits at the terminal's top left.
// The cursor moves only where a run of changed cells starts, and the
// rendition is set only where the attribute changes; the rendition is reset
// at the end. With previous == nullptr (contents unknown: first frame,
// resize) the terminal is cleared and every cell drawn.
// Pre: autowrap is off, so writing column 80 never scrolls.
std::string RenderScreen(const ScreenBytes* previous, const ScreenBytes& next, ColourMode mode);

}  // namespace pw
