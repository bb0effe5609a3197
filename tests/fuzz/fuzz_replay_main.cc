// Without libFuzzer: runs a fuzz target over the files named on the command
// line, or, with none, over pseudo-random inputs from a fixed seed, biased
// towards escape sequences, so that every build exercises the target.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kRandomInputs = 20000;

std::string RandomInput(std::mt19937& random) {
  static const std::string kPieces[] = {"\x1b", "[", "O", "<", ";", "~", "1", "5", "2",
                                        "m", "M", "A", "P", "\xc3", "\xa9", "\xe2", "\x7f",
                                        "\x00", "[[", "9999999999", "\x1b[<0;10;5m"};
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

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    Run(std::string(std::istreambuf_iterator<char>(file), {}));
  }
  if (argc > 1) return 0;
  std::mt19937 random(2026);
  for (int i = 0; i < kRandomInputs; ++i) Run(RandomInput(random));
  return 0;
}
