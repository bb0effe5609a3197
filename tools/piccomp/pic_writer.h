#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "picture_source.h"

namespace pw::piccomp {

// Run-length codes one picture's cells: the first colour, then characters,
// colour switches (0, code) and runs (255, count, character).
std::vector<std::uint8_t> CompressCells(std::span<const std::uint8_t> cells);

// The bytes of a screen image file holding the pictures in order; nothing,
// with why in error, when they do not fit the file's 16-bit record numbers.
std::optional<std::vector<std::uint8_t>> BuildImageFile(const std::vector<Picture>& pictures,
                                                        std::string& error);

}  // namespace pw::piccomp
