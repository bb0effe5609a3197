#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch_commands.h"
#include "support/temp_folder.h"

namespace pw::batch {

// Runs a command as the tool would with these arguments after its name.
inline int RunCommand(const BatchCommand& command, std::vector<std::string_view> args) {
  return command.run(std::span<const std::string_view>(args.data(), args.size()));
}

inline std::string ReadText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteText(const std::string& path, const std::string& text) {
  test::WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace pw::batch
