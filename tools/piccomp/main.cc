// pw-piccomp: compiles a picture source into a screen image file.
//   pw-piccomp SOURCE.txt OUTPUT.PIC
//   pw-piccomp --show SOURCE.txt      prints the pictures in colour instead

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "pic_writer.h"
#include "picture_source.h"
#include "platform/dos_error.h"
#include "platform/safe_write.h"
#include "preview.h"

// Exit status is 2 for wrong usage, 1 for any failure in reading, parsing, building or writing,
// and 0 on success. Nothing reaches OUTPUT until the source has parsed without errors and the
// whole file is built in memory.
int main(int argc, char** argv) {
  // Both forms take two arguments, so the first one alone decides which is meant.
  const bool show = argc == 3 && std::string(argv[1]) == "--show";
  if (argc != 3) {
    std::cerr << "usage: pw-piccomp SOURCE OUTPUT.PIC | pw-piccomp --show SOURCE\n";
    return 2;
  }
  const std::string source_name = argv[show ? 2 : 1];
  std::ifstream in(source_name, std::ios::binary);
  if (!in) {
    std::cerr << source_name << ": cannot be read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  const pw::piccomp::ParseResult parsed = pw::piccomp::ParsePictureSource(text.str());
  // Each error already starts with its line number, so this prints SOURCE:LINE: message.
  for (const std::string& error : parsed.errors) std::cerr << source_name << ":" << error << "\n";
  if (!parsed.errors.empty()) return 1;
  if (parsed.pictures.empty()) {
    std::cerr << source_name << ": holds no image\n";
    return 1;
  }
  if (show) {
    for (const auto& picture : parsed.pictures) {
      std::cout << "image " << picture.number << "\n" << pw::piccomp::PreviewPicture(picture);
    }
    return 0;
  }
  std::string error;
  const auto file = pw::piccomp::BuildImageFile(parsed.pictures, error);
  if (!file) {
    std::cerr << source_name << ": " << error << "\n";
    return 1;
  }
  // Zero means the file was written; any other value is a code for DosErrorText.
  if (const int code = pw::SafeWriteFile(argv[2], *file)) {
    std::cerr << argv[2] << ": " << pw::DosErrorText(code) << "\n";
    return 1;
  }
  return 0;
}
