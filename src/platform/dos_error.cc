/*
 * Turns errno values into DOS error codes and those codes into text for the user.
 * DosErrorFromErrno folds many errno values into few codes. Neither function fails on a value it
 * has no case for: the text falls back to the number, the code to a device error.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace pw {

std::string DosErrorText(int code) {
  switch (code) {
    case kDosFileNotFound: return "File not found.";
    case kDosPathNotFound: return "Path not found.";
    case kDosTooManyOpenFiles: return "Too many files open.";
    case kDosAccessDenied: return "File access denied.";
    case kDosInvalidDrive: return "Invalid drive.";
    case kDosReadError: return "Disk read error.";
    case kDosWriteError: return "Disk write error.";
    case kDosFileNotOpen: return "File not open.";
    case kDosWriteProtected: return "Disk is write-protected.";
    case kDosDriveNotReady: return "Drive not ready.";
    case kDosUserBreak: return "User requested break.";
    // A code without its own text, such as 7, reads "Error: 7".
    default: return "Error: " + std::to_string(code);
  }
}

int DosErrorFromErrno(int err, IoDirection dir) {
  const int device_error = dir == IoDirection::kRead ? kDosReadError : kDosWriteError;
  switch (err) {
    case 0: return 0;
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case EBUSY:
    case ETXTBSY: return kDosAccessDenied;
    case EROFS: return kDosWriteProtected;
    // A full disk, a spent quota or an oversized file counts as a write error whatever `dir` says.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return kDosWriteError;
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM: return kDosDriveNotReady;
    case EBADF: return kDosFileNotOpen;
    // EIO gives 100 on a read and 101 on a write.
    default: return device_error;  // EIO and anything else the device reports
  }
}

}  // namespace pw
