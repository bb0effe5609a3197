#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The one UTF-8 decoder of the program (RFC 3629): no overlong forms, no
// surrogates, nothing past U+10FFFF. It reads one character at a time, so a
// caller that gets its bytes in pieces (the keyboard) can wait for the rest.
struct Utf8Step {
  enum class Kind {
    kCharacter,   // `length` bytes gave `code_point`
    kBroken,      // `length` bytes (at least 1) begin no character and are to be skipped
    kIncomplete,  // all `length` bytes begin a character that the text cuts short
  };
  Kind kind = Kind::kBroken;
  std::size_t length = 0;
  char32_t code_point = 0;
};

// The character at the start of `text`. A broken sequence is as long as its
// longest well-formed beginning (the "maximal subpart" of the Unicode
// standard, chapter 3.9), so decoding resumes at the byte that broke it.
// Pre: text is not empty.
Utf8Step DecodeUtf8(std::string_view text);

// The character at text[at], and `at` moved past it; nothing (and `at`
// unmoved) when a broken or cut-short sequence starts there.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at);

// Whether the whole text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace pw
