#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace pw {

// A QR code's modules, made by libqrencode (byte mode, error correction M,
// the smallest version that holds the text).
class QrCode {
 public:
  // nullopt when the text is too long for any version.
  static std::optional<QrCode> Of(std::string_view text);

  int Width() const { return width_; }  // modules across and down
  bool Dark(int x, int y) const { return dark_[static_cast<std::size_t>(y * width_ + x)]; }

  // Draws the code in black on a white square of `side` points at (x, y),
  // its quiet zone included.
  void Draw(cairo_t* cr, double x, double y, double side) const;

 private:
  int width_ = 0;
  std::vector<bool> dark_;
};

}  // namespace pw
