#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace pw {

struct KeyDecoderOptions {
  // The Linux console's own sequences where they clash with xterm's:
  // CSI 23~/24~ are Shift-F1/F2 (not F11/F12), and in application keypad
  // mode SS3 S is the grey minus (not F4), SS3 Q and R the grey / and *.
  bool linux_console = false;
};

struct DecodeStep {
  enum class Status {
    kEvent,       // `length` bytes gave `event`
    kIgnored,     // `length` bytes mean nothing to the program (press, unknown sequence)
    kIncomplete,  // the bytes so far begin a sequence; wait for more
  };
  Status status = Status::kIncomplete;
  std::size_t length = 0;
  InputEvent event;
};

// Decodes the first key or click at the start of `input` into the PC
// keyboard's (character, scan) pair. `idle` says that no further byte came
// within the Esc wait, so an unfinished sequence is taken as it stands: a lone
// ESC is the Esc key, ESC and one byte an Alt key.
// Pre: input is not empty.
DecodeStep DecodeInput(std::string_view input, bool idle, const KeyDecoderOptions& options);

// Turns bytes read from the terminal into key and click events. Time is
// given by the caller, so the decision "lone Esc or start of a sequence" is
// the same in every run.
class KeyDecoder {
 public:
  static constexpr int kEscapeWaitMs = 40;

  explicit KeyDecoder(KeyDecoderOptions options = {}) : options_(options) {}

  void Feed(std::string_view bytes, std::int64_t now_ms);
  // The next complete event, if any.
  std::optional<InputEvent> Next(std::int64_t now_ms);
  // Milliseconds until an unfinished sequence will be decided (0: now), or
  // -1 when nothing waits for more bytes.
  int MillisecondsUntilDecided(std::int64_t now_ms) const;

 private:
  KeyDecoderOptions options_;
  std::string pending_;
  std::int64_t last_byte_ms_ = 0;
};

}  // namespace pw
