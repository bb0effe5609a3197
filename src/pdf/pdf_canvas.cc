/*
 * Cairo hands the PDF to Append piece by piece, and Finish moves the gathered bytes out once the
 * surface is closed. A page ends only when the next one starts or at Finish, so the cairo_t from
 * NewPage can be drawn on until then. Finish leaves both handles null: the destructor then has
 * nothing to free, and NewPage must not be called again.
 */
#include "pdf/pdf_canvas.h"

#include <cairo-pdf.h>

#include "platform/cp437.h"

namespace pw {

PdfCanvas::PdfCanvas(const std::string& title) {
  const PageSize first = PortraitSize(Paper::kA4);  // every page sets its own size
  surface_ =
      cairo_pdf_surface_create_for_stream(&PdfCanvas::Append, this, first.width, first.height);
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, Cp437ToUtf8(title).c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "PANELWISE");
  cairo_ = cairo_create(surface_);
}

PdfCanvas::~PdfCanvas() {
  if (cairo_ != nullptr) cairo_destroy(cairo_);
  if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

// closure is the address given at construction, so the canvas must stay where it was built.
cairo_status_t PdfCanvas::Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<PdfCanvas*>(closure)->bytes_.append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_t* PdfCanvas::NewPage(PageSize size) {
  // Nothing is open before the first page; showing one then would put a blank page in front.
  if (pages_ > 0) cairo_show_page(cairo_);
  cairo_pdf_surface_set_size(surface_, size.width, size.height);
  cairo_identity_matrix(cairo_);
  cairo_reset_clip(cairo_);
  cairo_new_path(cairo_);
  ++pages_;
  return cairo_;
}

bool PdfCanvas::Finish(std::string& pdf, std::string& error) {
  if (pages_ > 0) cairo_show_page(cairo_);
  cairo_destroy(cairo_);
  cairo_ = nullptr;
  // Finishing still writes through Append, so the status is read and bytes_ taken only afterwards.
  cairo_surface_finish(surface_);
  const cairo_status_t status = cairo_surface_status(surface_);
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  pdf = std::move(bytes_);
  return true;
}

}  // namespace pw
