// The whole way of a picture: the demonstration source compiled by the
// build, loaded from the image directory and shown by the page viewer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless_terminal.h"
#include "support/recording_messages.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/screen_image_list.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

class DemoPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetToolkit(&terminal_);
    const char* build = std::getenv("PANELWISE_BUILD_DIR");
    SetImageDirectory(build ? build : ".");
  }
  void TearDown() override { SetImageDirectory(""); }

  HeadlessTerminal terminal_;
  test::RecordingMessages messages_;
  ImageList images_;
};

TEST_F(DemoPictureTest, ScrollsOnTheTerminalAsDrawn) {
  ASSERT_EQ(Load_Images("demo.PIC", 1, 2, images_, messages_), 2);
  Window_From_Header(images_[1]);
  terminal_.PushExtended(81);  // PgDn
  terminal_.PushKeys("\x1b");
  PageRequest request;
  request.position = {3, 11};
  Show_Page(request);

  // Row 3 is the header line, rows 4..6 the body from line 4, row 7 the footer.
  EXPECT_EQ(terminal_.CharAt(3, 11), 0xC9);  // ╔
  EXPECT_EQ(terminal_.AttrAt(3, 11), 0x1F);
  EXPECT_EQ(terminal_.Line(3).substr(19, 11), " Demo page ");
  EXPECT_EQ(terminal_.AttrAt(3, 21), 0x1E);
  EXPECT_EQ(terminal_.Line(4).substr(10, 15), "\xBA Line four  \x18\x19");
  EXPECT_EQ(terminal_.Line(6).substr(12, 8), "Line six");
  EXPECT_EQ(terminal_.AttrAt(6, 13), 0x4F);
  EXPECT_EQ(terminal_.CharAt(7, 11), 0xC8);  // ╚
  EXPECT_EQ(terminal_.Line(7).substr(22, 6), " PgUp ");  // centred in 30 cells
  EXPECT_EQ(terminal_.CharAt(7, 40), 0xBC);  // ╝
  EXPECT_EQ(terminal_.CharAt(7, 41), 0);     // nothing right of the window
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(DemoPictureTest, MissingPictureGivesTheLoadersError) {
  EXPECT_EQ(Load_Images("NOSUCH.PIC", 1, 1, images_, messages_), 0);
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "File not found.");
  EXPECT_NE(messages_.shown[1].text.find("NOSUCH.PIC. Form not available."), std::string::npos);
}

}  // namespace
}  // namespace pw
