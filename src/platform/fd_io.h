#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pw {

// Loops over short transfers and interrupted calls, through CurrentFileCalls().
// Each returns 0 or the errno of the failing call.

// Writes every byte.
int WriteAll(int fd, std::span<const std::uint8_t> bytes);

// Reads until `buffer` is full or the file ends; `got` tells how far it came.
int ReadUpTo(int fd, std::span<std::uint8_t> buffer, std::size_t& got);

}  // namespace pw
