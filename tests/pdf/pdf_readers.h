#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pw::test {

// Debian's readers of PDF and codes (poppler-utils, zbar-tools), run on
// files of the current folder. scripts/test installs them; without one a
// test says so and is skipped.
bool HaveTool(const std::string& name);
#define PW_NEED_TOOL(name) \
  if (!::pw::test::HaveTool(name)) GTEST_SKIP() << name << " is not installed (scripts/test installs it)"

// The text of a PDF as pdftotext -layout gives it.
std::string PdfText(const std::string& pdf);
int PdfPages(const std::string& pdf);
// "595.276 x 841.89" for A4.
std::string PdfPageSize(const std::string& pdf, int page);

// The words of a page as pdftotext -bbox places them, in points from the
// page's top left.
struct PdfWord {
  std::string text;
  double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};
std::vector<PdfWord> PdfWords(const std::string& pdf, int page);

// A page rendered by pdftoppm, one pixel per 1/dpi inch.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};
Picture RenderPage(const std::string& pdf, int page, int dpi);
// Writes a part of the picture as a PNG file.
void SavePart(const Picture& picture, int x, int y, int width, int height, const std::string& path);

// The texts of the codes zbarimg finds in each of the image files, in order.
std::vector<std::vector<std::string>> DecodeCodes(const std::vector<std::string>& images);

// Runs of blanks as one, none at the ends.
std::string Collapsed(const std::string& text);

}  // namespace pw::test
