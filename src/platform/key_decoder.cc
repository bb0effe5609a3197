/*
 * Turns raw terminal bytes into key and click events. Feed appends to a buffer, and Next runs
 * DecodeInput on its front, which passes escape sequences to Escape and on to Csi, SgrMouse or
 * Ss3, and bytes from 0x80 up to Utf8Character. Each answers with a DecodeStep whose length tells
 * Next how much to erase; an event or ignored step of length 0 would make Next meet the same bytes
 * again. Feed and Next must be given times from the same clock.
 */
#include "platform/key_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_sequences.h"
#include "platform/pc_keys.h"
#include "platform/utf8.h"

namespace pw {

namespace {

using Status = DecodeStep::Status;

constexpr char kEsc = '\x1b';
// Longer than any sequence a terminal sends for a key or a click.
constexpr std::size_t kLongestSequence = 32;
// Tested before each digit is added, so a value cannot overflow an int: 99998 may still grow to
// 999989, and further digits are then dropped.
constexpr int kParameterLimit = 99999;

DecodeStep KeyStep(std::size_t length, KeyPress key) {
  DecodeStep step;
  step.status = Status::kEvent;
  step.length = length;
  step.event.kind = InputEvent::Kind::kKey;
  step.event.key = key;
  return step;
}

// A sequence without a key is still consumed whole, so its bytes do not turn up as typed
// characters.
DecodeStep MaybeKeyStep(std::size_t length, std::optional<KeyPress> key) {
  if (key) return KeyStep(length, *key);
  return {Status::kIgnored, length, {}};
}

// Length 0, because the bytes stay buffered until more come or the wait runs out.
DecodeStep Incomplete() { return {Status::kIncomplete, 0, {}}; }

DecodeStep Ignored(std::size_t length) { return {Status::kIgnored, length, {}}; }

std::uint8_t Byte(std::string_view input, std::size_t at) {
  return static_cast<std::uint8_t>(input[at]);
}

// Parameters "n;n;..." of a finished sequence; an empty one is 0.
std::vector<int> Parameters(std::string_view text) {
  // Starting with one value keeps the result from being empty, so Csi may read values[0]
  // unchecked: "" gives {0}, "1;5" gives {1, 5}, "3;" gives {3, 0}.
  std::vector<int> values(1, 0);
  for (char c : text) {
    if (c == ';') {
      values.push_back(0);
    } else if (c >= '0' && c <= '9' && values.back() < kParameterLimit) {
      values.back() = values.back() * 10 + (c - '0');
    }
  }
  return values;
}

// Pre: "ESC [ <" has been read. xterm's SGR mouse report: b;x;y then M
// (press) or m (release).
DecodeStep SgrMouse(std::string_view input, bool idle) {
  constexpr std::size_t kStart = 3;
  std::size_t limit = std::min(input.size(), kLongestSequence);
  for (std::size_t at = kStart; at < limit; ++at) {
    char c = input[at];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    // The stray byte itself is left in the input, so an ESC that cuts a report short still starts
    // its own sequence.
    if (c != 'M' && c != 'm') return Ignored(at);
    std::vector<int> values = Parameters(input.substr(kStart, at - kStart));
    // The click is taken from the release; the press is swallowed, or one click would count twice.
    if (c == 'M' || values.size() != 3) return Ignored(at + 1);
    int button = values[0];
    // Bits 32 and 64 mark motion and the wheel. The low two bits are the button, of which only 0
    // (left) and 2 (right) pass. Modifier bits do not matter: 18 is 16 + 2, a right click with
    // Ctrl held.
    bool motion_or_wheel = (button & (32 | 64)) != 0;
    if (motion_or_wheel || ((button & 3) != 0 && (button & 3) != 2)) return Ignored(at + 1);
    DecodeStep step;
    step.status = Status::kEvent;
    step.length = at + 1;
    step.event.kind = InputEvent::Kind::kMouse;
    step.event.mouse.button = (button & 3) == 2 ? MouseButton::kRight : MouseButton::kLeft;
    step.event.mouse.column = values[1];
    step.event.mouse.row = values[2];
    return step;
  }
  if (idle || limit == kLongestSequence) return Ignored(limit);
  return Incomplete();
}

// Pre: "ESC [" has been read.
DecodeStep Csi(std::string_view input, bool idle, const KeyDecoderOptions& options) {
  constexpr std::size_t kStart = 2;
  if (input.size() > kStart && input[kStart] == '<') return SgrMouse(input, idle);
  if (input.size() > kStart && input[kStart] == '[') {
    if (input.size() == kStart + 1) return idle ? Ignored(input.size()) : Incomplete();
    return MaybeKeyStep(kStart + 2, key_sequences::LinuxConsoleFunctionKey(input[kStart + 1]));
  }
  // The legacy mouse report carries three raw bytes after CSI M.
  if (input.size() > kStart && input[kStart] == 'M') {
    // ESC [ M and its three raw bytes make six; they must go together, since the raw ones could
    // pass for typed characters.
    if (input.size() >= kStart + 4) return Ignored(kStart + 4);
    return idle ? Ignored(input.size()) : Incomplete();
  }
  // Cut at a fixed length, so the result does not depend on how much has come.
  std::size_t limit = std::min(input.size(), kLongestSequence);
  // Parameter bytes come first, then intermediate bytes, then one final byte. In ESC [ 1 ; 5 A
  // both scans stop at index 5, the A, so the parameters are "1;5" and six bytes are consumed.
  std::size_t at = kStart;
  while (at < limit && Byte(input, at) >= 0x30 && Byte(input, at) <= 0x3F) ++at;
  std::size_t parameters_end = at;
  while (at < limit && Byte(input, at) >= 0x20 && Byte(input, at) <= 0x2F) ++at;
  if (at == limit) {
    if (idle || limit == kLongestSequence) return Ignored(limit);
    return Incomplete();
  }
  std::uint8_t final_byte = Byte(input, at);
  // A byte that cannot end a sequence is not consumed; it is decoded afresh on the next step.
  if (final_byte < 0x40 || final_byte > 0x7E) return Ignored(at);
  std::string_view parameters = input.substr(kStart, parameters_end - kStart);
  bool private_marker = !parameters.empty() && parameters[0] >= 0x3C;
  if (private_marker || parameters_end != at) return Ignored(at + 1);
  std::vector<int> values = Parameters(parameters);
  // A missing modifier counts as 1, which is the code for no modifier; 5 would be 1 + 4, Ctrl.
  int modifier = values.size() > 1 ? values[1] : 1;
  return MaybeKeyStep(
      at + 1, key_sequences::CsiKey(values[0], modifier, static_cast<char>(final_byte), options));
}

// Pre: "ESC O" has been read. Konsole puts a modifier digit before the final.
DecodeStep Ss3(std::string_view input, bool idle, const KeyDecoderOptions& options) {
  std::size_t at = 2;
  int modifier = 0;
  // Takes two digits at most, so ESC O 5 P gives modifier 5 and final P; a third digit fails the
  // final-byte test below.
  while (at < input.size() && input[at] >= '0' && input[at] <= '9' && at < 4) {
    modifier = modifier * 10 + (input[at] - '0');
    ++at;
  }
  if (at == input.size()) {
    // ESC O alone after the wait is Alt-O.
    if (idle && at == 2) return MaybeKeyStep(2, key_sequences::AltKey('O'));
    return idle ? Ignored(input.size()) : Incomplete();
  }
  std::uint8_t final_byte = Byte(input, at);
  if (final_byte < 0x40 || final_byte > 0x7E) return Ignored(at);
  return MaybeKeyStep(at + 1,
                      key_sequences::Ss3Key(modifier, static_cast<char>(final_byte), options));
}

DecodeStep Escape(std::string_view input, bool idle, const KeyDecoderOptions& options) {
  // A lone ESC is ambiguous until the wait is over: it may be the Esc key or the first byte of a
  // sequence.
  if (input.size() == 1) return idle ? KeyStep(1, {27, 0}) : Incomplete();
  char next = input[1];
  if (next == '[') {
    if (input.size() == 2 && idle) return MaybeKeyStep(2, key_sequences::AltKey('['));
    return Csi(input, idle, options);
  }
  if (next == 'O') return Ss3(input, idle, options);
  // ESC ESC: the first is the Esc key, the second starts anew.
  if (next == kEsc) return KeyStep(1, {27, 0});
  auto alt = key_sequences::AltKey(next);
  // An Alt key without a scan code is reported as the illegal key rather than dropped, unlike an
  // unknown CSI or SS3 sequence.
  return KeyStep(2, alt ? *alt : pc_key::kIllegalKey);
}

// A typed character in UTF-8, mapped back to code page 437.
DecodeStep Utf8Character(std::string_view input, bool idle) {
  const Utf8Step step = DecodeUtf8(input);
  switch (step.kind) {
    case Utf8Step::Kind::kIncomplete:
      // A character still unfinished after the wait becomes one illegal key, so it cannot hold up
      // the input behind it.
      return idle ? KeyStep(step.length, pc_key::kIllegalKey) : Incomplete();
    case Utf8Step::Kind::kBroken:
      return KeyStep(step.length, pc_key::kIllegalKey);
    case Utf8Step::Kind::kCharacter:
      break;
  }
  const auto byte = UnicodeToCp437(step.code_point);
  return KeyStep(step.length, byte ? KeyPress{*byte, 0} : pc_key::kIllegalKey);
}

}  // namespace

DecodeStep DecodeInput(std::string_view input, bool idle, const KeyDecoderOptions& options) {
  std::uint8_t first = Byte(input, 0);
  if (first == 27) return Escape(input, idle, options);
  if (first == 0) return KeyStep(1, {0, pc_key::kCtrl2});
  // Terminals commonly send 127 for Backspace, which the PC keyboard gives as character 8.
  if (first == 127) return KeyStep(1, {8, 0});
  if (first >= 0x80) return Utf8Character(input, idle);
  return KeyStep(1, {first, 0});
}

void KeyDecoder::Feed(std::string_view bytes, std::int64_t now_ms) {
  // An empty read must not move last_byte_ms_, or repeated empty reads would keep a lone ESC
  // undecided.
  if (bytes.empty()) return;
  pending_.append(bytes);
  last_byte_ms_ = now_ms;
}

std::optional<InputEvent> KeyDecoder::Next(std::int64_t now_ms) {
  // With the last byte at 100 ms, an unfinished sequence is held until 140 ms and then decided as
  // it stands.
  bool idle = now_ms - last_byte_ms_ >= kEscapeWaitMs;
  while (!pending_.empty()) {
    DecodeStep step = DecodeInput(pending_, idle, options_);
    if (step.status == Status::kIncomplete) return std::nullopt;
    pending_.erase(0, step.length);
    // Bytes behind the event stay buffered for the next call, while ignored steps just go round
    // the loop.
    if (step.status == Status::kEvent) return step.event;
  }
  return std::nullopt;
}

int KeyDecoder::MillisecondsUntilDecided(std::int64_t now_ms) const {
  if (pending_.empty()) return -1;
  // Meaningful once Next has returned nothing, since only then is the buffer known to hold an
  // unfinished sequence. With the last byte at 100 ms and now at 115 ms, 25 ms are left.
  std::int64_t left = last_byte_ms_ + kEscapeWaitMs - now_ms;
  return left > 0 ? static_cast<int>(left) : 0;
}

}  // namespace pw
