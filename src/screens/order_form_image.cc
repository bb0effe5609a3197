/*
 * Unpacks the order form's built-in cells into a screen image, whose header is filled in by hand
 * because no image file supplies one.
 */
#include "screens/order_form_image.h"

namespace pw {

namespace {

constexpr std::uint8_t kCodedCells[] = {
#include "screens/order_form_image.inc"
};
static_assert(sizeof kCodedCells == kOrderFormCodedSize,
              "order_form_picture.txt must code to exactly the form's size");

}  // namespace

std::span<const std::uint8_t> OrderFormCodedCells() { return kCodedCells; }

bool DecodeOrderForm(const ColourCodeMap& map, ScreenImage& image) {
  image = ScreenImage{};
  image.header.width = kOrderFormWidth;
  image.header.body_lines = kOrderFormLines;
  image.header.visible_lines = kOrderFormLines;
  image.header.compressed_size = static_cast<std::uint16_t>(sizeof kCodedCells);
  // Depends on the width and line counts set above, and in turn sizes the cell buffer before
  // decoding.
  image.header.image_size = static_cast<std::uint16_t>(image.header.ExpectedImageSize());
  image.cells.resize(image.header.image_size);
  if (DecodeImageCells(kCodedCells, map, image.cells)) return true;
  // Clears any partly decoded cells.
  image = ScreenImage{};
  return false;
}

}  // namespace pw
