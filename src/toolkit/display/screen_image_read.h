#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "toolkit/display/screen_image.h"

namespace pw {

// One decoded image: its header and its cells (character, attribute), line
// after line, header lines first.
struct ScreenImage {
  ScreenImageHeader header;
  std::vector<std::uint8_t> cells;

  std::size_t Size() const { return cells.size(); }
};

// How reading an image went: io_code is a DOS error code (0 = none).
struct ImageReadResult {
  int io_code = 0;
  bool no_memory = false;
  ScreenImage image;

  bool Failed() const { return io_code != 0 || no_memory; }
};

// Image n (1-based) of a screen image file held in memory. Records past the
// end, a directory entry pointing nowhere and damaged compressed data all
// fail with the read error; nothing is read outside library.
ImageReadResult ReadImageFromLibrary(std::span<const std::uint8_t> library, int n,
                                     const ColourCodeMap& map);

// Image n of the named file (matched without regard to case). A FIFO or
// device reads as an empty file, so it fails instead of hanging.
ImageReadResult ReadImageFromFile(const std::string& path, int n, const ColourCodeMap& map);

}  // namespace pw
