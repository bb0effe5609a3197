/*
 * Finds one image in a file of fixed-size records and decodes its cells. Directory records at the
 * start hold the record number of each image's header, and the compressed data follows in the
 * records after that header. ReadImage makes this walk for both sources through RecordReader, so
 * the memory and file versions differ only in how records are fetched. The header is checked
 * against itself and the record count before anything is allocated from it.
 */
#include "toolkit/display/screen_image_read.h"

#include <cstring>
#include <new>

#include "platform/file_system.h"

namespace pw {

namespace {

// Reads whole 16-byte records; a partial record at the end of a file does
// not count, as with a file opened with that record size.
class RecordReader {
 public:
  virtual ~RecordReader() = default;
  virtual std::uint64_t RecordCount() const = 0;
  // Reads count records from record first into out; 0 or a DOS error code.
  virtual int Read(std::uint64_t first, std::size_t count, std::uint8_t* out) = 0;
};

class LibraryReader : public RecordReader {
 public:
  explicit LibraryReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t RecordCount() const override { return bytes_.size() / kImageRecordSize; }
  int Read(std::uint64_t first, std::size_t count, std::uint8_t* out) override {
    // Records count from 0, so first + count may equal RecordCount() but not pass it.
    if (first + count > RecordCount()) return kDosReadError;
    std::memcpy(out, bytes_.data() + first * kImageRecordSize, count * kImageRecordSize);
    return 0;
  }

 private:
  // A view only: the library's bytes must stay alive while the reader is used.
  std::span<const std::uint8_t> bytes_;
};

class FileReader : public RecordReader {
 public:
  FileReader(const std::string& name, std::uint64_t size) : name_(name), size_(size) {}
  std::uint64_t RecordCount() const override { return size_ / kImageRecordSize; }
  int Read(std::uint64_t first, std::size_t count, std::uint8_t* out) override {
    if (first + count > RecordCount()) return kDosReadError;
    return ReadFileRange(name_, first * kImageRecordSize,
                         std::span<std::uint8_t>(out, count * kImageRecordSize));
  }

 private:
  // A reference, not a copy, so the string given to the constructor must outlive the reader.
  const std::string& name_;
  std::uint64_t size_;
};

ImageReadResult Fail(int io_code) {
  ImageReadResult r;
  r.io_code = io_code;
  return r;
}

ImageReadResult ReadImage(RecordReader& records, int n, const ColourCodeMap& map) {
  // Tested before the subtraction, because a negative n - 1 would become a huge unsigned index.
  if (n < 1) return Fail(kDosReadError);
  const auto index = static_cast<std::uint64_t>(n - 1);
  std::uint8_t record[kImageRecordSize];
  if (int err = records.Read(index / kImagesPerDirectoryRecord, 1, record)) return Fail(err);
  const std::size_t slot = (index % kImagesPerDirectoryRecord) * 2;
  // An entry is two bytes, low byte first: 0x34 0x12 means record 0x1234.
  const std::uint64_t start = record[slot] | (record[slot + 1] << 8);
  // The entry is already held in start, so the same buffer can take the header.
  if (int err = records.Read(start, 1, record)) return Fail(err);

  ImageReadResult result;
  const ScreenImageHeader header =
      ScreenImageHeader::FromRecord(std::span<const std::uint8_t, kImageRecordSize>(record));
  // The last test counts the header's own record: start 10 with 3 data records needs a
  // RecordCount() of at least 14. A size of 0 is refused too, since an empty image is how the
  // image list marks one that is not loaded.
  const bool consistent = header.image_size > 0 &&
                          header.image_size == header.ExpectedImageSize() &&
                          header.compressed_size <= header.data_records * kImageRecordSize &&
                          start + 1 + header.data_records <= records.RecordCount();
  if (!consistent) return Fail(kDosReadError);
  try {
    result.image.cells.assign(header.image_size, 0);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(header.data_records) *
                                   kImageRecordSize);
    if (int err = records.Read(start + 1, header.data_records, data.data())) return Fail(err);
    // The last data record may be only partly used, so just compressed_size bytes go to the
    // decoder.
    const auto compressed = std::span<const std::uint8_t>(data).first(header.compressed_size);
    if (!DecodeImageCells(compressed, map, result.image.cells)) return Fail(kDosReadError);
  } catch (const std::bad_alloc&) {
    // A fresh result leaves behind the partly filled one, and io_code stays 0 so that the caller
    // can tell this from a file error.
    ImageReadResult no_memory;
    no_memory.no_memory = true;
    return no_memory;
  }
  result.image.header = header;
  return result;
}

}  // namespace

ImageReadResult ReadImageFromLibrary(std::span<const std::uint8_t> library, int n,
                                     const ColourCodeMap& map) {
  LibraryReader records(library);
  return ReadImage(records, n, map);
}

ImageReadResult ReadImageFromFile(const std::string& path, int n, const ColourCodeMap& map) {
  std::uint64_t size = 0;
  // The size is taken once, before any record is read, and bounds the reads that follow.
  if (int err = FileSizeOf(path, size)) return Fail(err);
  FileReader records(path, size);
  return ReadImage(records, n, map);
}

}  // namespace pw
