#pragma once

#include <string>

namespace pw {

// Which way data was moving when an operation failed; a device error reads
// as a read error or a write error accordingly.
enum class IoDirection { kRead, kWrite };

// The DOS error codes the program reports.
inline constexpr int kDosFileNotFound = 2;
inline constexpr int kDosPathNotFound = 3;
inline constexpr int kDosTooManyOpenFiles = 4;
inline constexpr int kDosAccessDenied = 5;
inline constexpr int kDosInvalidDrive = 15;
inline constexpr int kDosReadError = 100;
inline constexpr int kDosWriteError = 101;
inline constexpr int kDosFileNotOpen = 103;
inline constexpr int kDosWriteProtected = 150;
inline constexpr int kDosDriveNotReady = 152;
inline constexpr int kDosUserBreak = 255;

// The user's text for a DOS error code, e.g. "File not found.".
std::string DosErrorText(int code);

// The DOS code that stands for a failed system call's errno; 0 for 0.
int DosErrorFromErrno(int err, IoDirection dir);

}  // namespace pw
