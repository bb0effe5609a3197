// libFuzzer target for the key decoder: any bytes, in any pieces, must decode
// without a crash, without holding input back after the Esc wait, and the
// same whether they come at once or byte by byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

std::vector<pw::InputEvent> DecodeInPieces(std::string_view bytes, std::size_t piece,
                                           pw::KeyDecoderOptions options) {
  pw::KeyDecoder decoder(options);
  std::vector<pw::InputEvent> events;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.Feed(bytes.substr(at, piece), 0);
    while (auto event = decoder.Next(0)) events.push_back(*event);
  }
  while (auto event = decoder.Next(pw::KeyDecoder::kEscapeWaitMs)) events.push_back(*event);
  if (decoder.MillisecondsUntilDecided(pw::KeyDecoder::kEscapeWaitMs) != -1) std::abort();
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  pw::KeyDecoderOptions options{.linux_console = (data[0] & 1) != 0};
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<pw::InputEvent> at_once = DecodeInPieces(bytes, bytes.size() + 1, options);
  if (DecodeInPieces(bytes, 1, options) != at_once) std::abort();
  if (at_once.size() > bytes.size()) std::abort();  // never more events than bytes
  return 0;
}
