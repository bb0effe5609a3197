// Windows described wrongly (sizes that disagree with the image, positions
// off the screen) and random keys: the viewer draws what it can and never
// reads or writes outside the image or the screen.

#include <gtest/gtest.h>

#include <random>

#include "platform/headless_terminal.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

TEST(PageViewerFuzzTest, MisdescribedWindowsAndRandomKeysStayInBounds) {
  std::mt19937 gen(777);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
  const std::uint8_t keys[] = {72, 80, 73, 81, 71, 79, 59};  // arrows, pages, Home, End, F1
  for (int round = 0; round < 2000; ++round) {
    HeadlessTerminal terminal;
    ResetToolkit(&terminal);
    ScreenImage image;
    image.cells.assign(static_cast<std::size_t>(2 * pick(0, 300)), 0x41);
    FormWindow& w = Tk().form_window;
    w.width = pick(-2, 90);
    w.header_lines = pick(-1, 4);
    Attach_Image(image);
    w.height = pick(-1, 30);
    w.footer_lines = pick(-1, 4);
    w.body_lines = pick(-1, 80);
    w.page_indicator = pick(0, 1) == 1;
    w.shadow = pick(0, 1) == 1;
    w.cursor_row = pick(-2, 30);
    w.cursor_column = pick(-2, 90);
    w.field_width = pick(-2, 90);
    for (int k = pick(0, 6); k > 0; --k) terminal.PushExtended(keys[pick(0, 6)]);
    terminal.PushKeys("\x1b");
    PageRequest request;
    request.position = {pick(0, 27), pick(-3, 85)};
    request.centre = pick(0, 3) == 0;
    Show_Page(request);
    Store_Field_Cells(pick(-3, 60));
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

}  // namespace
}  // namespace pw
