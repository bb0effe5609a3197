#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace pw {

// Screen image files are read as 16-byte records; the first records are a
// directory of 16-bit record numbers, eight to a record, one per image.
constexpr int kImageRecordSize = 16;
constexpr int kImagesPerDirectoryRecord = 8;

// Control bytes of the compressed cells.
constexpr std::uint8_t kImageColourSwitch = 0;
constexpr std::uint8_t kImageRun = 255;

// Maps a colour code below 128 to an attribute; codes of 128 and above are
// attributes themselves.
using ColourCodeMap = std::array<std::uint8_t, 128>;
ColourCodeMap IdentityColourCodeMap();
std::uint8_t MapColourCode(const ColourCodeMap& map, std::uint8_t code);

// The header record that starts every image.
struct ScreenImageHeader {
  std::uint16_t data_records = 0;
  std::uint8_t body_lines = 0;
  std::uint8_t width = 0;
  std::uint8_t visible_lines = 0;
  std::uint8_t header_lines = 0;
  std::uint8_t footer_lines = 0;
  std::uint8_t clear_colour = 0;
  bool clear_screen = false;
  std::uint16_t compressed_size = 0;
  std::uint16_t image_size = 0;
  bool shadow = false;
  bool page_indicator = false;

  static ScreenImageHeader FromRecord(std::span<const std::uint8_t, kImageRecordSize> record);
  std::array<std::uint8_t, kImageRecordSize> ToRecord() const;

  int TotalLines() const { return header_lines + body_lines + footer_lines; }
  // The image size its line counts call for: 2 x width x all lines.
  int ExpectedImageSize() const { return 2 * width * TotalLines(); }

  friend bool operator==(const ScreenImageHeader&, const ScreenImageHeader&) = default;
};

// Decodes compressed cells into image, which must come out exactly full.
// False when the data ends inside a code, stores more cells than the image
// holds, or leaves part of it unwritten: a damaged file, never a crash.
bool DecodeImageCells(std::span<const std::uint8_t> compressed, const ColourCodeMap& map,
                      std::span<std::uint8_t> image);

}  // namespace pw
