#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/display/message_sink.h"
#include "toolkit/display/screen_image_read.h"

namespace pw {

// What the image is, for the message when it cannot be had.
enum class ImageKind { kForm = 0, kHelp = 1 };

// Loads image n of the screen image file file_name, looked for in the image
// directory, decoding its colours through the form window's colour-code map.
// On failure the current command becomes 0, image is emptied and the reason
// is shown as error notices (the file error's text, then "Error with file: "
// NAME ". Form not available."); returns whether it loaded.
bool Load_Image(std::string_view file_name, int n, ImageKind kind, ScreenImage& image,
                MessageSink& messages);

// The same from an image library already in memory (the bytes of a screen
// image file); file_name only names it in the messages.
bool Load_Image_From_Library(std::span<const std::uint8_t> library, std::string_view file_name,
                             int n, ImageKind kind, ScreenImage& image, MessageSink& messages);

}  // namespace pw
