/*
 * Measures and draws strings in which a 0 byte and the attribute after it change colour.
 * WriteCodedText uses TextLen to work out the padding, then expands the string into cells and
 * hands them to CopyCells in one move.
 */
#include "toolkit/display/coded_text.h"

#include <algorithm>
#include <vector>

#include "toolkit/display/message_box.h"

namespace pw {

namespace {

void ReportImproperString() {
  Display_Message(MessageKind::kErrorNotice,
                  "Improper color coded string detected by function TextLen.");
}

}  // namespace

std::string ColourSwitch(std::uint8_t attribute) {
  return std::string{'\0', static_cast<char>(attribute)};
}

int TextLen(std::string_view text) {
  int switches = 0;
  bool lone_zero = false;
  std::size_t p = 0;
  while ((p = text.find('\0', p)) != std::string_view::npos) {
    ++switches;
    lone_zero = p + 1 >= text.size();
    // Steps over the attribute as well, so an attribute of 0 is not taken for another switch. Five
    // bytes with one switch give a length of 3.
    p += 2;
  }
  // A switch without its attribute byte: the string was cut or built wrongly.
  if (lone_zero) {
    ReportImproperString();
    return static_cast<int>(text.size());
  }
  return static_cast<int>(text.size()) - 2 * switches;
}

void WriteCodedText(const CellBuffer& buffer, int row, int column, int pad_width,
                    std::string_view text) {
  if (!buffer.Contains(row, column)) return;
  std::string padded(text);
  int visible = TextLen(text);
  // The blanks follow the text, so they take its last colour; at most 80 are added.
  if (pad_width > visible) padded.append(std::min(pad_width - visible, 80), ' ');

  std::uint8_t attribute = buffer.Cell(row, column)[1];
  std::vector<std::uint8_t> line;
  for (std::size_t i = 0; i < padded.size(); ++i) {
    if (padded[i] == '\0') {
      if (i + 1 < padded.size()) attribute = static_cast<std::uint8_t>(padded[i + 1]);
      ++i;
      continue;
    }
    line.push_back(static_cast<std::uint8_t>(padded[i]));
    line.push_back(attribute);
  }
  // In an 80-column buffer, column 79 leaves room for 4 bytes, or two cells.
  std::size_t room = static_cast<std::size_t>(buffer.width - column + 1) * 2;
  CopyCells(line.data(), buffer.Cell(row, column), std::min(line.size(), room));
}

}  // namespace pw
