/*
 * Encodes text into a square grid of modules, kept row by row in dark_, and paints that grid with
 * cairo. Of copies the library's result, so a QrCode holds none of its memory; Draw scales the
 * grid and its margin to the side asked for.
 */
#include "pdf/qr_code.h"

#include <memory>
#include <string>

#include <qrencode.h>

namespace pw {

namespace {

constexpr int kQuietModules = 2;  // each side; the label around it is white too

}  // namespace

std::optional<QrCode> QrCode::Of(std::string_view text) {
  const std::string data(text);
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> made(
      QRcode_encodeData(static_cast<int>(data.size()),
                        reinterpret_cast<const unsigned char*>(data.data()), 0, QR_ECLEVEL_M),
      &QRcode_free);
  if (!made) return std::nullopt;
  QrCode code;
  code.width_ = made->width;
  const auto modules =
      static_cast<std::size_t>(made->width) * static_cast<std::size_t>(made->width);
  code.dark_.resize(modules);
  // Bit 0 of a module's byte is its colour; the other bits describe its role in the code and are
  // dropped.
  for (std::size_t i = 0; i < modules; ++i) code.dark_[i] = (made->data[i] & 1) != 0;
  return code;
}

void QrCode::Draw(cairo_t* cr, double x, double y, double side) const {
  // A code 21 modules wide spans 25 with both margins, so a side of 100 points makes a module 4
  // points.
  const double module = side / (width_ + 2 * kQuietModules);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, side, side);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // One rectangle per run of dark modules in a row, so no seams show between them.
  for (int row = 0; row < width_; ++row) {
    for (int col = 0; col < width_;) {
      if (!Dark(col, row)) {
        ++col;
        continue;
      }
      int end = col;
      while (end < width_ && Dark(end, row)) ++end;
      cairo_rectangle(cr, x + (col + kQuietModules) * module, y + (row + kQuietModules) * module,
                      (end - col) * module, module);
      col = end;
    }
  }
  // The rectangles have gathered into one path, which this single fill paints.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace pw
