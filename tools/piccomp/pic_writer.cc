/*
 * Turns parsed pictures into the bytes of a screen image file. A directory comes first, then for
 * each picture a header record followed by its run-length coded cells, padded with zeros to whole
 * records. BuildImageFile calls CompressCells per picture and fills in the directory entry once it
 * knows where that picture starts.
 */
#include "pic_writer.h"

#include "toolkit/display/screen_image.h"

namespace pw::piccomp {

namespace {

constexpr int kMaxRun = 255;
// A run costs three bytes, so shorter repeats are cheaper written out.
constexpr int kShortestRun = 4;

}  // namespace

// Three cells of A in colour 07 and five spaces in 1E become 07 A A A 0 1E 255 5 space: 9 bytes
// for 16. Fewer than two bytes hold no cell and give empty output.
std::vector<std::uint8_t> CompressCells(std::span<const std::uint8_t> cells) {
  std::vector<std::uint8_t> out;
  if (cells.size() < 2) return out;
  std::uint8_t colour = cells[1];
  out.push_back(colour);
  const std::size_t count = cells.size() / 2;
  std::size_t i = 0;
  while (i < count) {
    const std::uint8_t ch = cells[2 * i];
    const std::uint8_t attr = cells[2 * i + 1];
    if (attr != colour) {
      out.push_back(kImageColourSwitch);
      out.push_back(attr);
      colour = attr;
    }
    std::size_t run = 1;
    // The count must fit one byte, so 300 equal cells become runs of 255 and 45.
    while (i + run < count && run < kMaxRun && cells[2 * (i + run)] == ch &&
           cells[2 * (i + run) + 1] == attr) {
      ++run;
    }
    // 0 and 255 are codes themselves, so those characters go in runs.
    if (run >= kShortestRun || ch == kImageColourSwitch || ch == kImageRun) {
      out.push_back(kImageRun);
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(ch);
    } else {
      out.insert(out.end(), run, ch);
    }
    i += run;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> BuildImageFile(const std::vector<Picture>& pictures,
                                                        std::string& error) {
  const std::size_t directory_records =
      (pictures.size() + kImagesPerDirectoryRecord - 1) / kImagesPerDirectoryRecord;
  std::vector<std::uint8_t> file(directory_records * kImageRecordSize, 0);
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    // The file is a whole number of records long here on every pass, so this division is exact.
    const std::size_t start = file.size() / kImageRecordSize;
    const std::vector<std::uint8_t> data = CompressCells(p.cells);
    const std::size_t data_records = (data.size() + kImageRecordSize - 1) / kImageRecordSize;
    if (start > 0xFFFF || data.size() > 0xFFFF || p.cells.size() > 0xFFFF) {
      error = "image " + std::to_string(p.number) + " does not fit in a screen image file";
      return std::nullopt;
    }
    // Directory entries are two bytes, low byte first: record 0x0103 is stored as 03 01.
    file[2 * i] = static_cast<std::uint8_t>(start);
    file[2 * i + 1] = static_cast<std::uint8_t>(start >> 8);

    ScreenImageHeader h;
    h.data_records = static_cast<std::uint16_t>(data_records);
    // The parser's limits, such as 255 body lines and width 80, keep these counts within a byte.
    h.body_lines = static_cast<std::uint8_t>(p.body_lines);
    h.width = static_cast<std::uint8_t>(p.width);
    h.visible_lines = static_cast<std::uint8_t>(p.visible_lines);
    h.header_lines = static_cast<std::uint8_t>(p.header_lines);
    h.footer_lines = static_cast<std::uint8_t>(p.footer_lines);
    h.clear_colour = p.clear_colour;
    h.clear_screen = p.clear_screen;
    h.compressed_size = static_cast<std::uint16_t>(data.size());
    h.image_size = static_cast<std::uint16_t>(p.cells.size());
    h.shadow = p.shadow;
    h.page_indicator = p.page_indicator;
    const auto record = h.ToRecord();
    file.insert(file.end(), record.begin(), record.end());
    file.insert(file.end(), data.begin(), data.end());
    // The 1 counts the header record. This padding keeps the next picture's start on a record
    // boundary.
    file.resize((start + 1 + data_records) * kImageRecordSize, 0);
  }
  return file;
}

}  // namespace pw::piccomp
