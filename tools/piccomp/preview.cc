/*
 * Renders a picture as ANSI terminal text. PreviewPicture walks the cell pairs and calls Sgr for a
 * new escape sequence only where the colour changes or a line starts.
 */
#include "preview.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pw::piccomp {

namespace {

// CGA colour bits (blue, green, red) to ANSI colour numbers (red, green, blue).
constexpr int kAnsiOfCga[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// For 0x1E, fore 6 is bright and gives 93, back 1 gives 44, so the result is ESC[0;93;44m. The
// leading 0 clears blinking left by the cell before.
std::string Sgr(std::uint8_t attribute) {
  const int fore = attribute & 0x07;
  const bool bright = (attribute & 0x08) != 0;
  const int back = (attribute >> 4) & 0x07;
  std::string sgr = "\x1b[0;";
  sgr += std::to_string((bright ? 90 : 30) + kAnsiOfCga[fore]) + ";";
  sgr += std::to_string(40 + kAnsiOfCga[back]);
  if (attribute & 0x80) sgr += ";5";
  return sgr + "m";
}

}  // namespace

std::string PreviewPicture(const Picture& picture) {
  std::string out;
  const std::size_t width = static_cast<std::size_t>(picture.width);
  for (std::size_t cell = 0; 2 * cell < picture.cells.size(); ++cell) {
    const std::uint8_t ch = picture.cells[2 * cell];
    const std::uint8_t attribute = picture.cells[2 * cell + 1];
    // The line-start test must come first: it keeps cell 0 from reading before the array.
    if (cell % width == 0 || attribute != picture.cells[2 * cell - 1]) out += Sgr(attribute);
    AppendUtf8(out, Cp437ToUnicode(ch));
    if (cell % width == width - 1) out += "\x1b[0m\n";
  }
  return out;
}

}  // namespace pw::piccomp
