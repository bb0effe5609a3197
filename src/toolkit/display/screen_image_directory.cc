/*
 * Finds the directory of the picture files and builds full paths into it. FindImageDirectory only
 * returns its choice; SetImageDirectory must store it before ImageFilePath can use it.
 */
#include "toolkit/display/screen_image_directory.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/path_resolve.h"

#ifndef PANELWISE_PICTURE_DIR
// Applies only when the build defines no directory of its own.
#define PANELWISE_PICTURE_DIR "/usr/local/share/panelwise"
#endif

namespace pw {

namespace {

std::string& Directory() {
  static std::string directory;
  return directory;
}

// Setting bit 0x20 folds ASCII capitals to small letters, so ".PIC" and ".pic" both match.
bool EndsWithPic(const std::string& name) {
  if (name.size() < 4) return false;
  const std::string tail = name.substr(name.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'p' && (tail[2] | 0x20) == 'i' &&
         (tail[3] | 0x20) == 'c';
}

bool HoldsPictures(const std::filesystem::path& folder) {
  // With the error_code forms, a folder that is missing or unreadable counts as one without
  // pictures instead of throwing.
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (EndsWithPic(it->path().filename().string()) && it->is_regular_file(ec)) return true;
  }
  return false;
}

}  // namespace

void SetImageDirectory(std::string directory) { Directory() = std::move(directory); }

const std::string& ImageDirectory() { return Directory(); }

std::string ImageFilePath(std::string_view name) {
  std::string path = Directory();
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return ResolvePath(path);
}

// For /opt/pw/bin/app it tries /opt/pw/bin, then /opt/pw/share/panelwise, and otherwise returns
// the installed directory without looking into it.
std::string ChooseImageDirectory(const std::string& executable,
                                 const std::string& installed_directory) {
  if (executable.empty()) return installed_directory;
  const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
  if (HoldsPictures(folder)) return folder.string();
  // An installation moved as a whole (bin/ and share/ side by side).
  const std::filesystem::path relocated = folder.parent_path() / "share" / "panelwise";
  if (HoldsPictures(relocated)) return relocated.string();
  return installed_directory;
}

std::string FindImageDirectory() {
  std::error_code ec;
  // On Linux this link names the running program. If it cannot be read, the empty path passed on
  // selects the built-in directory.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ChooseImageDirectory(ec ? std::string() : self.string(), PANELWISE_PICTURE_DIR);
}

}  // namespace pw
