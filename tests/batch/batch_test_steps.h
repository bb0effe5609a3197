#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch_commands.h"
#include "records/records.h"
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

// The sample job in the current folder, with a label format of two labels
// across for the labels command.
inline void WriteSampleJobAndLabelFormat() {
  test::WriteBytes("CABINET.usr",
                   test::ReadBytes(std::string(PANELWISE_SOURCE_DIR) + "/samples/CABINET.usr"));
  LabelSetup labels;
  labels.SetCurrent(LabelFormat{0, 2, 2, 1, 6, 30});
  test::WriteBytes("Labl.set", std::vector<std::uint8_t>(labels.Bytes().begin(), labels.Bytes().end()));
}

}  // namespace pw::batch
