/*
 * Hands PDF bytes to command-line readers and turns what they print or draw into values that tests
 * can compare. Each PDF is first written to a file in the current folder, then a shell command
 * reads it and its standard output is searched with regular expressions. Rendering instead goes
 * through a PNG file that cairo loads into a picture, parts of which can be saved again as PNG
 * files for the barcode reader. A tool that fails shows only as empty or missing results, since
 * error output is discarded.
 */
#include "pdf_readers.h"

#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

namespace pw::test {

namespace {

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    // Appending by the count read keeps zero bytes and the short last block; a count of 0 ends the
    // loop.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  return out;
}

std::string Kept(const std::string& pdf) {
  // Counts across calls, so a later PDF in the same process gets a new name instead of overwriting
  // an earlier one.
  static int count = 0;
  const std::string name = "reader-" + std::to_string(++count) + ".pdf";
  // The unnamed stream is destroyed at the end of this statement, so the file is written out and
  // closed before a command opens it.
  std::ofstream(name, std::ios::binary) << pdf;
  return name;
}

}  // namespace

bool HaveTool(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return true;
  return false;
}

std::string PdfText(const std::string& pdf) { return Output("pdftotext -layout " + Kept(pdf) + " - 2>/dev/null"); }

int PdfPages(const std::string& pdf) {
  std::smatch m;
  const std::string info = Output("pdfinfo " + Kept(pdf) + " 2>/dev/null");
  // -1 stands for no page count found, which no real document can match.
  return std::regex_search(info, m, std::regex("Pages: +([0-9]+)")) ? std::stoi(m[1]) : -1;
}

std::string PdfPageSize(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  std::smatch m;
  const std::string info = Output("pdfinfo -f " + n + " -l " + n + " " + Kept(pdf) + " 2>/dev/null");
  return std::regex_search(info, m, std::regex("Page +" + n + " size: +([0-9.]+ x [0-9.]+)")) ? m[1].str() : "";
}

std::vector<PdfWord> PdfWords(const std::string& pdf, int page) {
  const std::string n = std::to_string(page);
  const std::string html = Output("pdftotext -bbox -f " + n + " -l " + n + " " + Kept(pdf) + " - 2>/dev/null");
  // The raw string needs the delimiter "re" because the pattern itself contains )" and would
  // otherwise end there. Entities in a word's text stay as the HTML has them.
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  for (std::sregex_iterator m(html.begin(), html.end(), word), none; m != none; ++m)
    words.push_back({(*m)[5], std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  return words;
}

Picture RenderPage(const std::string& pdf, int page, int dpi) {
  const std::string n = std::to_string(page), png = "page-" + n;
  // With -singlefile the output has no page number added, so page 1 lands in exactly page-1.png.
  Output("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " " + Kept(pdf) +
         " " + png + " 2>/dev/null");
  Picture picture;
  cairo_surface_t* image = cairo_image_surface_create_from_png((png + ".png").c_str());
  if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(image);
    picture.width = cairo_image_surface_get_width(image);
    picture.height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        std::uint32_t pixel;
        // Rows are stride bytes apart, which may be more than 4 * width. The mask drops the top
        // byte, leaving 0xRRGGBB.
        std::memcpy(&pixel, data + y * stride + 4 * x, 4);
        picture.rgb.push_back(pixel & 0xFFFFFF);
      }
  }
  cairo_surface_destroy(image);
  return picture;
}

void SavePart(const Picture& picture, int x, int y, int width, int height, const std::string& path) {
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  unsigned char* data = cairo_image_surface_get_data(part);
  const int stride = cairo_image_surface_get_stride(part);
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) {
      // Picture::At checks no bounds, so places beyond the edges are tested here and become white.
      const bool inside = x + col >= 0 && x + col < picture.width && y + row >= 0 && y + row < picture.height;
      const std::uint32_t pixel = inside ? picture.At(x + col, y + row) : 0xFFFFFF;
      std::memcpy(data + row * stride + 4 * col, &pixel, 4);
    }
  // Cairo must be told that the pixels were changed directly, before it reads the surface again.
  cairo_surface_mark_dirty(part);
  cairo_surface_write_to_png(part, path.c_str());
  cairo_surface_destroy(part);
}

std::vector<std::vector<std::string>> DecodeCodes(const std::vector<std::string>& images) {
  std::string command = "zbarimg --xml -q";
  for (const std::string& image : images) command += " " + image;
  const std::string xml = Output(command + " 2>/dev/null");
  std::vector<std::vector<std::string>> codes;
  const std::regex data("<!\\[CDATA\\[([^\\]]*)\\]\\]>");
  std::size_t from = 0;
  for (const std::string& image : images) {
    // Added before the search, so an image without codes keeps an empty entry and results stay
    // aligned with the images.
    codes.emplace_back();
    const std::size_t at = xml.find("<source href='" + image + "'>", from);
    if (at == std::string::npos) continue;
    const std::size_t end = xml.find("</source>", at);
    const std::string part = xml.substr(at, end - at);
    for (std::sregex_iterator m(part.begin(), part.end(), data), none; m != none; ++m)
      codes.back().push_back((*m)[1]);
    // The next search starts after this image's block, which relies on the output following the
    // order of the command line.
    from = end;
  }
  return codes;
}

std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t';
    // A blank is dropped at the start or after another, so "  a \t b " becomes "a b". Newlines are
    // not blanks and stay.
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace pw::test
