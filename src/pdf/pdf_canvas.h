#pragma once

#include <string>

#include <cairo.h>

#include "pdf/paper.h"

namespace pw {

// A PDF document being drawn with cairo, kept in memory: pages are added one
// after the other, each of its own size, and the finished file is handed
// out as bytes for a print queue or a file.
class PdfCanvas {
 public:
  // title: the document's, PC code page text (a job name).
  explicit PdfCanvas(const std::string& title);
  ~PdfCanvas();
  PdfCanvas(const PdfCanvas&) = delete;
  PdfCanvas& operator=(const PdfCanvas&) = delete;

  // Ends the page before, if any, and starts one of `size`: cairo to draw
  // it with, origin at the top left, in points.
  cairo_t* NewPage(PageSize size);
  int Pages() const { return pages_; }

  // Ends the document. False, with the reason, when cairo could not make
  // it (out of memory); the canvas takes no more pages either way.
  bool Finish(std::string& pdf, std::string& error);

 private:
  static cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length);

  std::string bytes_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cairo_ = nullptr;
  int pages_ = 0;
};

}  // namespace pw
