#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/atomic_output_file.h"

namespace pw {

// Saves go to a temporary file in the target's folder, are flushed to the
// device and then renamed over the target (AtomicOutputFile), so a failure
// at any step (full disk, vanished folder, refused rename) leaves the old
// file as it was. Returns 0 or the DOS error code.
int SafeWriteFile(std::string_view name, std::span<const std::uint8_t> bytes,
                  NonFileTarget non_file = NonFileTarget::kRefused);

// Copies `from` over `to` the same way. With a record size, only whole
// records are copied and a trailing partial record is left out.
int SafeCopyFile(std::string_view from, std::string_view to, std::size_t record_size = 0);

// Saves `bytes` as `name` and, as one with it, its companion file: a copy
// of `companion_from` (as SafeCopyFile), or, when that is empty, none at
// all (an old companion is removed). Both new files are on the device before
// either is put in place, and the file goes last: any failure leaves the
// file and its companion as they were. (A kill between the two renames can
// leave the new companion beside the old file.)
int SafeWriteWithCompanion(std::string_view name, std::span<const std::uint8_t> bytes,
                           std::string_view companion, std::string_view companion_from,
                           std::size_t record_size = 0);

}  // namespace pw
