#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/display/screen_image.h"

namespace pw::test {

// One image for a hand-built screen image file: its header (data records and
// compressed size are filled in) and its compressed bytes.
struct ImageSpec {
  ScreenImageHeader header;
  std::vector<std::uint8_t> data;
};

// Header of a width x lines image with no header or footer lines.
ScreenImageHeader PlainHeader(int width, int lines);

// The bytes of a file holding the images in order, directory first.
std::vector<std::uint8_t> BuildFile(const std::vector<ImageSpec>& images);

}  // namespace pw::test
