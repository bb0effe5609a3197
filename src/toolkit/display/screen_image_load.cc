/*
 * Turns the outcome of reading a screen image into either a filled image or an emptied one plus
 * notices for the user. Both entry points decode with the form window's current colour-code map,
 * so that map must be set before a load. Both then hand the result to Finish, where failures are
 * reported.
 */
#include "toolkit/display/screen_image_load.h"

#include "platform/dos_error.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/shorten_path.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

// 28, not 30: with 30 a long picture path makes the notice two characters
// longer than a message box holds, and the box then complains about that first.
constexpr int kShownNameWidth = 28;

// Takes result by value so that its cells can be moved into image instead of copied.
bool Finish(ImageReadResult result, std::string_view name, ImageKind kind, ScreenImage& image,
            MessageSink& messages) {
  if (!result.Failed()) {
    image = std::move(result.image);
    return true;
  }
  // Drops what image held before, so a failed reload does not leave the old picture in place.
  image = ScreenImage{};
  Tk().current_command = 0;
  std::string text;
  if (result.no_memory) {
    text = "Not Enough Memory";
  } else {
    // A file error gives two notices, this one with the cause first; a memory shortage gives only
    // the one below.
    messages.Display_Message(MessageKind::kErrorNotice, DosErrorText(result.io_code));
    text = "Error with file: " + Shorten_Path(name, kShownNameWidth);
  }
  text += kind == ImageKind::kForm ? ". Form" : ". Help";
  text += " not available.";
  messages.Display_Message(MessageKind::kErrorNotice, text);
  return false;
}

}  // namespace

bool Load_Image(std::string_view file_name, int n, ImageKind kind, ScreenImage& image,
                MessageSink& messages) {
  const std::string path = ImageFilePath(file_name);
  // The full path is passed on for the notice, so it can show the folder that was searched.
  return Finish(ReadImageFromFile(path, n, Tk().form_window.colour_code_map), path, kind, image,
                messages);
}

bool Load_Image_From_Library(std::span<const std::uint8_t> library, std::string_view file_name,
                             int n, ImageKind kind, ScreenImage& image, MessageSink& messages) {
  return Finish(ReadImageFromLibrary(library, n, Tk().form_window.colour_code_map), file_name,
                kind, image, messages);
}

}  // namespace pw
