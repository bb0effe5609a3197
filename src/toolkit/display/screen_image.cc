/*
 * Converts screen images between stored bytes and usable form. FromRecord and ToRecord translate
 * the header record at fixed offsets, and DecodeImageCells expands compressed cells into character
 * and attribute pairs, passing colour codes through a map. No state is kept; the caller supplies
 * the image buffer at the size it expects.
 */
#include "toolkit/display/screen_image.h"

#include <cstddef>

namespace pw {

namespace {

// Words are stored low byte first, whatever the host's order: bytes 44, 1 give 44 + 256 = 300.
std::uint16_t Word(std::span<const std::uint8_t, kImageRecordSize> r, std::size_t at) {
  return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8));
}

void PutWord(std::array<std::uint8_t, kImageRecordSize>& r, std::size_t at, std::uint16_t v) {
  r[at] = static_cast<std::uint8_t>(v);
  r[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

ColourCodeMap IdentityColourCodeMap() {
  ColourCodeMap map{};
  for (std::size_t code = 0; code < map.size(); ++code) map[code] = static_cast<std::uint8_t>(code);
  return map;
}

std::uint8_t MapColourCode(const ColourCodeMap& map, std::uint8_t code) {
  return code < map.size() ? map[code] : code;
}

// Any non-zero flag byte reads as true. The sizes and line counts are taken as stored;
// ExpectedImageSize gives a value to compare image_size with.
ScreenImageHeader ScreenImageHeader::FromRecord(
    std::span<const std::uint8_t, kImageRecordSize> r) {
  ScreenImageHeader h;
  h.data_records = Word(r, 0);
  h.body_lines = r[2];
  h.width = r[3];
  h.visible_lines = r[4];
  h.header_lines = r[5];
  h.footer_lines = r[6];
  h.clear_colour = r[7];
  h.clear_screen = r[8] != 0;
  h.compressed_size = Word(r, 9);
  h.image_size = Word(r, 11);
  h.shadow = r[13] != 0;
  h.page_indicator = r[14] != 0;
  return h;
}

// The array starts zeroed, so byte 15, which holds no field, is written as 0.
std::array<std::uint8_t, kImageRecordSize> ScreenImageHeader::ToRecord() const {
  std::array<std::uint8_t, kImageRecordSize> r{};
  PutWord(r, 0, data_records);
  r[2] = body_lines;
  r[3] = width;
  r[4] = visible_lines;
  r[5] = header_lines;
  r[6] = footer_lines;
  r[7] = clear_colour;
  r[8] = clear_screen ? 1 : 0;
  PutWord(r, 9, compressed_size);
  PutWord(r, 11, image_size);
  r[13] = shadow ? 1 : 0;
  r[14] = page_indicator ? 1 : 0;
  return r;
}

// The first byte is the starting colour code. With the identity map, 7, 'A', 255, 3, '-', 0, 15,
// 'B' fills 10 bytes: A and three dashes in attribute 7, then B in 15. On false the image may be
// partly written.
bool DecodeImageCells(std::span<const std::uint8_t> data, const ColourCodeMap& map,
                      std::span<std::uint8_t> image) {
  if (image.size() % 2 != 0) return false;
  if (data.empty()) return image.empty();
  std::uint8_t attribute = MapColourCode(map, data[0]);
  std::size_t out = 0;
  auto store = [&](std::uint8_t ch) {
    if (out + 2 > image.size()) return false;
    image[out++] = ch;
    image[out++] = attribute;
    return true;
  };
  std::size_t in = 1;
  while (in < data.size()) {
    const std::uint8_t byte = data[in++];
    if (byte == kImageColourSwitch) {
      if (in >= data.size()) return false;
      attribute = MapColourCode(map, data[in++]);
    } else if (byte == kImageRun) {
      if (in + 2 > data.size()) return false;
      const int count = data[in];
      // The run's character is stored as it stands, so a run can also hold 0 or 255, which alone
      // would be control bytes.
      const std::uint8_t ch = data[in + 1];
      in += 2;
      for (int i = 0; i < count; ++i) {
        if (!store(ch)) return false;
      }
    } else if (!store(byte)) {
      return false;
    }
  }
  return out == image.size();
}

}  // namespace pw
