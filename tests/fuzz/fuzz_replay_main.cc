// Without libFuzzer: runs a fuzz target over the files and folders named on
// the command line (each file of a folder, in name order), each followed by
// a few mutations of it from a fixed seed; with none, over pseudo-random
// inputs biased towards escape sequences. So every build exercises every
// target, its seed corpus and its regression cases.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kRandomInputs = 20000;
constexpr int kMutationsPerFile = 12;

std::string RandomInput(std::mt19937& random) {
  static const std::string kPieces[] = {"\x1b", "[", "O", "<", ";", "~", "1", "5", "2",
                                        "m", "M", "A", "P", "\xc3", "\xa9", "\xe2", "\x7f",
                                        std::string(1, '\0'), "[[", "9999999999", "\x1b[<0;10;5m"};
  std::string input(1, static_cast<char>(random() & 1));
  int pieces = std::uniform_int_distribution<int>(0, 24)(random);
  for (int i = 0; i < pieces; ++i) {
    if (random() % 4 == 0) {
      input.push_back(static_cast<char>(random() & 0xFF));
    } else {
      input += kPieces[random() % std::size(kPieces)];
    }
  }
  return input;
}

// A few bytes overwritten, or the input cut short: the damage files suffer.
std::string Mutated(std::string input, std::mt19937& random) {
  if (input.empty()) return input;
  if (random() % 4 == 0) return input.substr(0, random() % input.size());
  const int changes = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < changes; ++i) {
    const std::size_t at = random() % input.size();
    input[at] = static_cast<char>(random() % 3 == 0 ? 0xFF : random() & 0xFF);
  }
  return input;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

bool ReadInput(const std::filesystem::path& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  out.assign(std::istreambuf_iterator<char>(file), {});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    std::mt19937 random(2026);
    for (int i = 0; i < kRandomInputs; ++i) Run(RandomInput(random));
    return 0;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    // Absolute, since targets may change the current folder.
    const std::filesystem::path path = std::filesystem::absolute(argv[i]);
    if (std::filesystem::is_directory(path)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else {
      inputs.push_back(path);
    }
  }
  std::mt19937 random(2026);
  for (const auto& path : inputs) {
    std::string input;
    if (!ReadInput(path, input)) {
      std::fprintf(stderr, "cannot read %s\n", path.c_str());
      return 1;
    }
    Run(input);
    for (int m = 0; m < kMutationsPerFile; ++m) Run(Mutated(input, random));
  }
  std::printf("%zu inputs, each with %d mutations\n", inputs.size(), kMutationsPerFile);
  return 0;
}
