/*
 * Finds the run between the first and last non-blank, works out its offset for the mode, and
 * copies it into a new text of fill characters.
 */
#include "toolkit/entry/justify_text.h"

#include <algorithm>

namespace pw {

void Justify_Text(std::string& text, char fill, int width, int mode) {
  const auto first_at = text.find_first_not_of(' ');
  int first = 0;  // 1-based, as the offsets below are worked out
  int last = 0;
  int n = 0;
  if (first_at != std::string::npos) {
    first = static_cast<int>(first_at) + 1;
    last = static_cast<int>(text.find_last_not_of(' ')) + 1;
    n = last - first + 1;
  }
  int offset = 0;
  int unfilled_length = 0;
  switch (mode) {
    case 0:
      offset = n > 0 ? first - 1 : 0;
      unfilled_length = last;
      break;
    case 1:
      offset = 0;
      unfilled_length = n;
      break;
    case 2:
      offset = width - n;
      unfilled_length = width;
      break;
    default:
      // last - first is n - 1, which rounds the front up: a run of 3 in width 8 gets 3 in front
      // and 2 behind.
      offset = n > 0 ? (width - (last - first)) / 2 : width / 2;
      unfilled_length = n + offset;
      break;
  }
  offset = std::max(offset, 0);
  const bool filled = fill != 'N';
  const int length = filled ? std::max(width, 0) : std::max(unfilled_length, 0);
  // Room for the whole run even when it is longer than width; the resize below cuts it.
  std::string result(static_cast<std::size_t>(std::max(length, offset + n)), filled ? fill : ' ');
  if (n > 0)
    result.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(n), text, first - 1,
                   n);
  result.resize(static_cast<std::size_t>(length));
  text = result;
}

}  // namespace pw
