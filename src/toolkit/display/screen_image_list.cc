/*
 * Fills consecutive slots of the caller's image list from one file, one load per image, so a
 * failure keeps the images loaded before it.
 */
#include "toolkit/display/screen_image_list.h"

namespace pw {

int Load_Images(std::string_view file_name, int first, int count, ImageList& list,
                MessageSink& messages) {
  if (first + count - 1 > kMaxImages) {
    messages.Display_Message(MessageKind::kErrorNotice, "Too many images to load.");
  }
  int loaded = 0;
  // With first 126 and count 5 the notice is shown, yet 126, 127 and 128 are still loaded.
  for (int n = first; n < first + count && n >= 1 && n <= kMaxImages; ++n) {
    if (!Load_Image(file_name, n, ImageKind::kForm, list[n], messages)) break;
    ++loaded;
  }
  return loaded;
}

}  // namespace pw
