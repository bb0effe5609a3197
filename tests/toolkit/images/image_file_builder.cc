/*
 * Builds screen image files in memory for tests: a directory of two-byte record numbers, low byte
 * first, then for each image a header record and its data, padded with zeros to a whole record.
 */
#include "toolkit/images/image_file_builder.h"

namespace pw::test {

ScreenImageHeader PlainHeader(int width, int lines) {
  ScreenImageHeader h;
  h.width = static_cast<std::uint8_t>(width);
  h.body_lines = static_cast<std::uint8_t>(lines);
  h.visible_lines = static_cast<std::uint8_t>(lines);
  h.image_size = static_cast<std::uint16_t>(2 * width * lines);
  return h;
}

std::vector<std::uint8_t> BuildFile(const std::vector<ImageSpec>& images) {
  // Eight entries fill a 16-byte record, so 9 images need 2.
  const std::size_t directory = (images.size() + 7) / 8;
  std::vector<std::uint8_t> file(directory * kImageRecordSize, 0);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const std::size_t start = file.size() / kImageRecordSize;
    file[2 * i] = static_cast<std::uint8_t>(start);
    file[2 * i + 1] = static_cast<std::uint8_t>(start >> 8);
    ScreenImageHeader h = images[i].header;
    h.compressed_size = static_cast<std::uint16_t>(images[i].data.size());
    h.data_records = static_cast<std::uint16_t>((images[i].data.size() + 15) / 16);
    const auto record = h.ToRecord();
    file.insert(file.end(), record.begin(), record.end());
    file.insert(file.end(), images[i].data.begin(), images[i].data.end());
    // Padding keeps the next start a whole record number: 20 data bytes take 2 records.
    file.resize((start + 1 + h.data_records) * kImageRecordSize, 0);
  }
  return file;
}

}  // namespace pw::test
