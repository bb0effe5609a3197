#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "support/snapshot_terminal.h"
#include "support/temp_folder.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/field_context.h"
#include "toolkit/entry/file_select_path.h"

namespace pw::filesel_test {

using test::SnapshotTerminal;

constexpr std::uint8_t kHome = 71, kPgDn = 81;

// A temporary current folder with a few files and folders in mixed case.
class FileSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&terminal);
    MakeFile("job1.usr", "job one");
    MakeFile("Beta.txt", "beta");
    MakeFile("sub/inner.usr", "inner");
    std::filesystem::create_directory(folder.path() + "/Another");
  }

  void MakeFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder.path() + "/" + name;
    std::filesystem::create_directories(path.parent_path());
    test::WriteBytes(path.string(), std::vector<std::uint8_t>(text.begin(), text.end()));
  }

  // The current folder as the selector gives it back: absolute, upper case.
  std::string Here() const { return Upper_Case_Text(folder.path() + "/"); }

  static int Command() { return Tk().current_command; }

  test::TempFolder folder;
  SnapshotTerminal terminal;
};

}  // namespace pw::filesel_test
