// The drawings as a real browser shows and prints them (Debian's chromium,
// headless). Skipped when chromium is not installed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "printing/svg_files.h"
#include "support/temp_folder.h"
#include "svg_test_run.h"

namespace pw {
namespace {

// Searches all folders of PATH for the first name before trying the second. The result is empty
// when PATH is not set or neither name is found as executable.
std::optional<std::string> FindChromium() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  const std::string dirs = path;
  for (const char* name : {"chromium", "chromium-browser"}) {
    // The <= lets an empty last entry be looked at too. For the last folder find gives npos, min
    // turns that into the length, and the step past it ends the loop.
    for (std::size_t at = 0; at <= dirs.size();) {
      const std::size_t end = std::min(dirs.find(':', at), dirs.size());
      const std::filesystem::path candidate = std::filesystem::path(dirs.substr(at, end - at)) / name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
      at = end + 1;
    }
  }
  return std::nullopt;
}

class SvgBrowserTest : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so Chromium can use chromium_ without
  // checking it.
  void SetUp() override {
    chromium_ = FindChromium();
    if (!chromium_)
      GTEST_SKIP() << "chromium is not installed (apt-get install chromium): the drawings were not "
                      "checked in a browser";
  }

  // Runs headless chromium on a file of the current folder; true when it
  // exited cleanly.
  bool Chromium(const std::string& flags, const std::string& file) {
    // The tests pass output paths under the temporary folder but read the results by relative
    // name, so the current folder must be that same folder.
    const std::string folder = std::filesystem::current_path().string();
    std::string command = "'" + *chromium_ + "' --headless --disable-gpu --hide-scrollbars";
    // Its sandbox refuses to run as root.
    if (geteuid() == 0) command += " --no-sandbox";
    // The flags go in unquoted because they may hold several options. The profile stays in the
    // folder, apart from the user's own, and the log is appended to, so it holds the output of
    // every run when a failure prints it.
    command += " --user-data-dir='" + folder + "/profile' " + flags + " 'file://" + folder + "/" + file +
               "' >>'" + folder + "/chromium.log' 2>&1";
    return std::system(command.c_str()) == 0;
  }

  std::optional<std::string> chromium_;
};

std::string ReadText(const std::string& path) {
  const auto bytes = test::ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::uint32_t BigEndian(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // The cast is needed where char is signed: a byte such as 0xE8 would otherwise be sign-extended
  // and set all the higher bits. The bytes 00 00 03 E8 give 1000. The caller makes sure that four
  // bytes are there.
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

TEST_F(SvgBrowserTest, ShowsAndPrintsEveryDrawing) {
  test::TempFolder folder;
  DrawnRun run(CabinetJob(), "BF.lbl");
  const auto& patterns = run.recorder.Patterns();
  std::string failed;
  ASSERT_EQ(WriteLayoutDrawings("drawings", patterns, run.summary, run.job, "Cabinets", false, failed), 0);
  test::WriteBytes("blank.html", {'<', 'p', '>', ' ', '<', '/', 'p', '>'});

  ASSERT_TRUE(Chromium("--window-size=1000,1400 --screenshot=" + folder.path() + "/shot.png", "drawings/index.html"))
      << ReadText("chromium.log");
  ASSERT_TRUE(Chromium("--window-size=1000,1400 --screenshot=" + folder.path() + "/blank.png", "blank.html"));
  const std::string shot = ReadText("shot.png");
  ASSERT_GT(shot.size(), 24u);
  ASSERT_EQ(shot.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(BigEndian(shot, 16), 1000u);
  EXPECT_EQ(BigEndian(shot, 20), 1400u);
  // Drawn pieces and their texts take far more bytes than a blank page.
  EXPECT_GT(shot.size(), 4 * ReadText("blank.png").size());
  if (const char* build = std::getenv("PANELWISE_BUILD_DIR"))
    std::filesystem::copy_file("shot.png", std::string(build) + "/svg-browser-check.png",
                               std::filesystem::copy_options::overwrite_existing);

  // Printed: the table and summary on the first page, then each drawing on
  // a page of its own, its cut table after it (the 50 cuts of sheet 2 run
  // on to a second page).
  ASSERT_TRUE(Chromium("--no-pdf-header-footer --print-to-pdf=" + folder.path() + "/print.pdf", "drawings/index.html"))
      << ReadText("chromium.log");
  const std::string pdf = ReadText("print.pdf");
  ASSERT_TRUE(pdf.starts_with("%PDF"));
  std::smatch count;
  ASSERT_TRUE(std::regex_search(pdf, count, std::regex("/Count ([0-9]+)")));
  EXPECT_EQ(std::stoul(count[1].str()), patterns.size() + 2);
}

}  // namespace
}  // namespace pw
