#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numbers/real48.h"

namespace pw {

// A record kept as its exact on-disk bytes, with typed little-endian access at
// byte offsets. Derived records name their fields on top of this.
template <std::size_t N>
class ByteImage {
 public:
  static constexpr std::size_t kSize = N;

  std::array<std::uint8_t, N>& Bytes() { return bytes_; }
  const std::array<std::uint8_t, N>& Bytes() const { return bytes_; }
  void Clear() { bytes_.fill(0); }
  bool IsClear() const { return bytes_ == std::array<std::uint8_t, N>{}; }

  friend bool operator==(const ByteImage&, const ByteImage&) = default;

 protected:
  std::uint8_t ByteAt(std::size_t off) const { return bytes_.at(off); }
  void SetByteAt(std::size_t off, std::uint8_t v) { bytes_.at(off) = v; }

  bool BoolAt(std::size_t off) const { return ByteAt(off) != 0; }
  void SetBoolAt(std::size_t off, bool v) { SetByteAt(off, v ? 1 : 0); }

  std::int16_t Int16At(std::size_t off) const {
    return static_cast<std::int16_t>(ByteAt(off) | (ByteAt(off + 1) << 8));
  }
  void SetInt16At(std::size_t off, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    SetByteAt(off, static_cast<std::uint8_t>(u));
    SetByteAt(off + 1, static_cast<std::uint8_t>(u >> 8));
  }

  Real48 Real48At(std::size_t off) const {
    check(off, 6);
    return Real48::FromBytes(std::span<const std::uint8_t, 6>(bytes_.data() + off, 6));
  }
  void SetReal48At(std::size_t off, Real48 v) {
    check(off, 6);
    for (std::size_t i = 0; i < 6; ++i) bytes_[off + i] = v.Bytes()[i];
  }
  double RealAt(std::size_t off) const { return Real48At(off).ToDouble(); }
  void SetRealAt(std::size_t off, double v) { SetReal48At(off, Real48::FromDouble(v)); }

  // string[capacity]: a length byte, then capacity bytes. A length byte above
  // the capacity reads as the whole buffer; bytes past the length are kept.
  std::string StringAt(std::size_t off, std::size_t capacity) const {
    check(off, capacity + 1);
    std::size_t len = bytes_[off];
    if (len > capacity) len = capacity;
    return std::string(reinterpret_cast<const char*>(bytes_.data() + off + 1), len);
  }
  void SetStringAt(std::size_t off, std::size_t capacity, std::string_view text) {
    check(off, capacity + 1);
    const std::size_t len = text.size() < capacity ? text.size() : capacity;
    bytes_[off] = static_cast<std::uint8_t>(len);
    for (std::size_t i = 0; i < len; ++i) bytes_[off + 1 + i] = static_cast<std::uint8_t>(text[i]);
  }

  // 1-based element index of a fixed array, checked.
  static std::size_t Element(int index, int count) {
    if (index < 1 || index > count) throw std::out_of_range("record index out of range");
    return static_cast<std::size_t>(index - 1);
  }

 private:
  static void check(std::size_t off, std::size_t len) {
    if (off + len > N) throw std::out_of_range("record offset out of range");
  }

  std::array<std::uint8_t, N> bytes_{};
};

}  // namespace pw
