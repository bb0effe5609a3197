#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pw::test {

// A fresh empty folder that is the current folder for the object's lifetime;
// removed with its contents afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Test helpers on plain paths (no case folding), to look behind the file layer.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::string& path);
// The names in a folder, sorted, without "." and "..".
std::vector<std::string> ListFolder(const std::string& path);
std::vector<std::uint8_t> RandomBytes(std::size_t size, unsigned seed);

}  // namespace pw::test
