#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pw::batch {

// Why a command's arguments cannot be used; nothing when they can.
using ArgumentProblem = std::optional<std::string>;

// Takes one option and its value into the command's arguments.
using OptionTaker = std::function<ArgumentProblem(std::string_view option, const std::string& value)>;

// Walks the arguments of a command on one job file: every option takes the
// argument after it as its value and goes to take; the one argument that is
// not an option is the job file.
ArgumentProblem ParseJobArguments(std::span<const std::string_view> args, std::string& job,
                                  const OptionTaker& take);

// What take says of an option it does not know.
ArgumentProblem UnknownOption(std::string_view option);

// The whole of text as a number of type T, or nothing.
template <class T>
std::optional<T> NumberFrom(std::string_view text) {
  T n{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

}  // namespace pw::batch
