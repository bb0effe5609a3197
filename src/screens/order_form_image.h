#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "toolkit/display/screen_image.h"
#include "toolkit/display/screen_image_read.h"

namespace pw {

// The order and comment form kept inside the program: one page of 65 x 24
// cells without header or footer lines, run-length coded as a screen image
// file codes its cells.
constexpr int kOrderFormWidth = 65;
constexpr int kOrderFormLines = 24;
constexpr std::size_t kOrderFormCodedSize = 935;

// The coded cells, exactly kOrderFormCodedSize bytes.
std::span<const std::uint8_t> OrderFormCodedCells();

// The form decoded through map, with the header of a one-page image.
// False (image emptied) only if the coded cells were damaged.
bool DecodeOrderForm(const ColourCodeMap& map, ScreenImage& image);

}  // namespace pw
