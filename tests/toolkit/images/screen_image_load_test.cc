/*
 * Exercises image loading as the screens use it, where a failure also produces messages and
 * changes toolkit state. The fixture gives each test a fresh toolkit, a recorder for the messages
 * and a temporary working folder, so relative file names land there. Tests write a small picture
 * file, load from it by image number, then compare the cells and the recorded notices. The last
 * parts cover path shortening, loading several images in a row, and the choice of the picture
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "support/recording_messages.h"
#include "support/temp_folder.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/screen_image_list.h"
#include "toolkit/display/screen_image_load.h"
#include "toolkit/display/shorten_path.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/images/image_file_builder.h"

namespace pw {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Shown = test::RecordingMessages::Shown;

test::ImageSpec Letter(char letter) {
  return {test::PlainHeader(1, 1), {0x07, static_cast<std::uint8_t>(letter)}};
}

class LoadImageTest : public testing::Test {
 protected:
  // The toolkit state and image directory are shared by the whole process, so they are set before
  // each test, and the directory is cleared again afterwards.
  void SetUp() override {
    ResetToolkit(&terminal_);
    SetImageDirectory("");
  }
  void TearDown() override { SetImageDirectory(""); }

  HeadlessTerminal terminal_;
  test::RecordingMessages messages_;
  test::TempFolder folder_;
};

TEST_F(LoadImageTest, LoadsFromTheImageDirectoryThroughTheColourMap) {
  std::filesystem::create_directory("pics");
  test::WriteBytes("pics/FORM.PIC", test::BuildFile({{test::PlainHeader(2, 1), {0x1E, 'o', 'k'}}}));
  SetImageDirectory(folder_.path() + "/pics");
  Tk().form_window.colour_code_map[0x1E] = 0x70;
  ScreenImage image;
  // The name differs in case from the file on disk, and the load must still find it. Code 0x1E is
  // replaced by 0x70 from the form window's map.
  ASSERT_TRUE(Load_Image("Form.pic", 1, ImageKind::kForm, image, messages_));
  EXPECT_EQ(image.cells, (Bytes{'o', 0x70, 'k', 0x70}));
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(LoadImageTest, MissingFileShowsTheDosTextThenWhichFormIsMissing) {
  std::filesystem::create_directory("pics");
  SetImageDirectory("pics/");
  // A non-zero command and leftover cells are set up so that the test can see the failed load
  // clear both.
  Tk().current_command = 11;
  ScreenImage image;
  image.cells = {1, 2};
  EXPECT_FALSE(Load_Image("HELP.PIC", 1, ImageKind::kHelp, image, messages_));
  EXPECT_EQ(messages_.shown,
            (std::vector<Shown>{{MessageKind::kErrorNotice, "File not found."},
                                {MessageKind::kErrorNotice,
                                 "Error with file: pics/HELP.PIC. Help not available."}}));
  EXPECT_EQ(Tk().current_command, 0);
  EXPECT_EQ(image.Size(), 0u);
}

TEST_F(LoadImageTest, DamagedFileIsAReadErrorNamingTheShortenedPath) {
  const std::string deep = "a_long_folder_name/another_folder/pictures";
  std::filesystem::create_directories(deep);
  // Every directory entry reads 0xFFFF, a record far beyond these 40 bytes.
  test::WriteBytes(deep + "/PDSHEET.PIC", Bytes(40, 0xFF));
  SetImageDirectory(deep);
  ScreenImage image;
  EXPECT_FALSE(Load_Image("PDSHEET.PIC", 1, ImageKind::kForm, image, messages_));
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "Disk read error.");
  // The full path would be 54 characters. This text has 62, or 72 with the prompt; keeping
  // another_folder as well would make it 87, too long for the box.
  EXPECT_EQ(messages_.shown[1].text, "Error with file: .../pictures/PDSHEET.PIC. Form not available.");
  // With " Press ESC" behind it the notice still fits a message box (76).
  EXPECT_LE(messages_.shown[1].text.size() + 10, 76u);
}

TEST_F(LoadImageTest, LibraryInMemoryServesTheSameRecords) {
  const Bytes library = test::BuildFile({Letter('x'), Letter('y')});
  ScreenImage image;
  ASSERT_TRUE(Load_Image_From_Library(library, "built-in", 2, ImageKind::kForm, image, messages_));
  EXPECT_EQ(image.cells, (Bytes{'y', 0x07}));
  // The name passed in serves only for the message here. Image 3 has a slot in the directory
  // record but no image behind it, so it fails like a damaged file.
  EXPECT_FALSE(Load_Image_From_Library(library, "built-in", 3, ImageKind::kForm, image, messages_));
  EXPECT_EQ(messages_.shown.back().text, "Error with file: built-in. Form not available.");
}

TEST(ShortenPathTest, CutsAtAFolderBoundaryFromTheLeft) {
  EXPECT_EQ(Shorten_Path("short/NAME.PIC", 30), "short/NAME.PIC");
  // With a limit of 30, three characters go to the dots and the last 27 are
  // "hare/panelwise/SIZEHELP.PIC". The partial folder name is dropped up to the next slash, which
  // leaves 26 characters in all.
  EXPECT_EQ(Shorten_Path("/usr/local/share/panelwise/SIZEHELP.PIC", 30),
            ".../panelwise/SIZEHELP.PIC");
  // No folder boundary in what is left: the cut stands as it is.
  EXPECT_EQ(Shorten_Path("/x/ABCDEFGHIJKLMNOPQRSTUVWXYZ.PIC", 20), "...NOPQRSTUVWXYZ.PIC");
}

TEST_F(LoadImageTest, LoadImagesStopsAtTheFirstFailure) {
  test::WriteBytes("FORMS.PIC", test::BuildFile({Letter('a'), Letter('b'), Letter('c')}));
  ImageList list;
  // Five images are asked for from number 1 on, but the file holds three. The result is the number
  // loaded, and list entries are indexed by image number, starting at 1.
  EXPECT_EQ(Load_Images("FORMS.PIC", 1, 5, list, messages_), 3);
  EXPECT_EQ(list[3].cells, (Bytes{'c', 0x07}));
  EXPECT_EQ(list[4].Size(), 0u);
  EXPECT_EQ(messages_.shown.back().text, "Error with file: FORMS.PIC. Form not available.");
}

TEST_F(LoadImageTest, LoadImagesPastImage128WarnsAndStopsThere) {
  std::vector<test::ImageSpec> images;
  for (int i = 0; i < 130; ++i) images.push_back(Letter(static_cast<char>('A' + i % 26)));
  test::WriteBytes("MANY.PIC", test::BuildFile(images));
  ImageList list;
  // Images 127 and 128 load, then the limit ends the run with a single notice although the file
  // has two more. Image 128 was built with i = 127, and 127 % 26 is 23, hence 'X'.
  EXPECT_EQ(Load_Images("MANY.PIC", 127, 4, list, messages_), 2);
  EXPECT_EQ(messages_.shown, (std::vector<Shown>{{MessageKind::kErrorNotice, "Too many images to load."}}));
  EXPECT_EQ(list[128].cells, (Bytes{'A' + 127 % 26, 0x07}));
}

// The steps build on each other: every new picture file must win over the choice made before it,
// so the order of the checks is the order of preference reversed. The files are empty, so their
// presence alone decides.
TEST(ImageDirectoryTest, PicturesBesideTheProgramWinOverTheInstalledOnes) {
  test::TempFolder folder;
  std::filesystem::create_directories("bin");
  test::WriteBytes("bin/panelwise", {});
  EXPECT_EQ(ChooseImageDirectory(folder.path() + "/bin/panelwise", "/opt/pw"), "/opt/pw");
  std::filesystem::create_directories("share/panelwise");
  test::WriteBytes("share/panelwise/HELP.PIC", {});
  EXPECT_EQ(ChooseImageDirectory(folder.path() + "/bin/panelwise", "/opt/pw"),
            folder.path() + "/share/panelwise");
  test::WriteBytes("bin/Scustome.pic", {});
  EXPECT_EQ(ChooseImageDirectory(folder.path() + "/bin/panelwise", "/opt/pw"), folder.path() + "/bin");
  EXPECT_EQ(ChooseImageDirectory("", "/opt/pw"), "/opt/pw");
}

}  // namespace
}  // namespace pw
