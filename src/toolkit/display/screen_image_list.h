#pragma once

#include <array>
#include <string_view>

#include "toolkit/display/message_sink.h"
#include "toolkit/display/screen_image_load.h"

namespace pw {

constexpr int kMaxImages = 128;

// Loaded images by image number 1..128; an entry of size 0 is not loaded.
class ImageList {
 public:
  ScreenImage& operator[](int n) { return images_.at(n - 1); }
  const ScreenImage& operator[](int n) const { return images_.at(n - 1); }

 private:
  std::array<ScreenImage, kMaxImages> images_;
};

// Loads images first .. first + count - 1 of the file as forms into the
// list, stopping at the first that fails or at image 128 ("Too many images
// to load." is shown when the range goes past it). Returns how many loaded.
int Load_Images(std::string_view file_name, int first, int count, ImageList& list,
                MessageSink& messages);

}  // namespace pw
