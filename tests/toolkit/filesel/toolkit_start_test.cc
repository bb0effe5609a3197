/*
 * Runs the toolkit's startup and exit against a headless terminal and checks the state that each
 * leaves behind. Exit is reached in three ways: by a direct call, by a Toolkit_Session unwinding
 * after a halt, and by std::exit in a child process. The tests share the global state behind Tk(),
 * so a test that starts the toolkit has to see it closed again before its terminal goes out of
 * scope.
 */
#include "toolkit/entry/toolkit_start.h"

#include <cstdio>
#include <cstdlib>

#include "filesel_fixture.h"
#include "support/fake_printer.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/screen_text.h"

namespace pw::filesel_test {
namespace {

// Cells are pairs of character and attribute bytes, hence the step of 2.
bool ScreenIsClear(const ScreenBytes& screen, std::uint8_t attribute) {
  for (std::size_t i = 0; i < screen.size(); i += 2) {
    if (screen[i] != ' ' || screen[i + 1] != attribute) return false;
  }
  return true;
}

TEST(ToolkitStartTest, TakesTheTerminalOverAsItAllows) {
  struct Case {
    bool mouse;
    bool colour;
    PaletteVariant palette;
  };
  for (const Case c : {Case{true, true, PaletteVariant::kColour}, Case{false, false, PaletteVariant::kBlackAndWhite}}) {
    SCOPED_TRACE(c.colour);
    HeadlessTerminal terminal(c.mouse, c.colour);
    FakePrinter printer;
    Toolkit_Startup(terminal, &printer);
    const Toolkit& tk = Tk();
    EXPECT_EQ(tk.palette, BuiltInPalette(c.palette));
    EXPECT_EQ(terminal.Cursor(), CursorShape::kBlock);
    EXPECT_EQ(tk.normal_cursor, CursorShape::kUnderline);
    EXPECT_EQ(tk.mouse_present, c.mouse);
    EXPECT_EQ(tk.legend_chain, std::vector<int>{1});
    EXPECT_EQ(tk.form_window.status_normal_colour, tk.palette[pal::kStatusNormal]);
    EXPECT_EQ(Print_Settings().printer, &printer);
    EXPECT_TRUE(tk.print_form != nullptr);
    EXPECT_EQ(tk.output_mode, 0);
    // Must come before the end of the round: the print settings still point at this round's
    // printer.
    Toolkit_Exit();
  }
}

TEST(ToolkitStartTest, ExitLeavesACleanScreenOnce) {
  HeadlessTerminal terminal;
  Toolkit_Startup(terminal, nullptr);
  Tk().text_attribute = 0x4E;
  WritePlainText(3, 3, "left behind");
  Toolkit_Exit();
  EXPECT_TRUE(ScreenIsClear(terminal.Screen(), 0x07));
  EXPECT_EQ(terminal.Cursor(), CursorShape::kUnderline);
  EXPECT_FALSE(Tk().mouse_present);
  // Counted after the first exit, so a second exit that draws again would show up as a higher
  // count.
  const int presents = terminal.PresentCount();
  Toolkit_Exit();
  EXPECT_EQ(terminal.PresentCount(), presents);
}

TEST(ToolkitStartTest, AHaltStillRestoresTheScreen) {
  HeadlessTerminal terminal;
  try {
    // The session is destroyed while the exception unwinds, before the handler is entered. The
    // terminal is declared outside the try block so that its screen can still be examined.
    Toolkit_Session session(terminal, nullptr);
    WritePlainText(1, 1, "Menu buffer overflow.");
    throw ToolkitHalt("Menu buffer overflow.");
  } catch (const ToolkitHalt&) {
  }
  EXPECT_TRUE(ScreenIsClear(terminal.Screen(), 0x07));
  EXPECT_EQ(Tk().terminal, nullptr);
}

// Tells on standard error whether the screen it was last shown is clear.
class ReportingTerminal : public HeadlessTerminal {
 public:
  void Present(const ScreenBytes& screen) override {
    HeadlessTerminal::Present(screen);
    if (ScreenIsClear(screen, 0x07)) std::fputs("screen restored\n", stderr);
  }
};

TEST(ToolkitStartDeathTest, ExitThroughExitRunsTheExitHandler) {
  EXPECT_EXIT(
      {
        static ReportingTerminal terminal;
        Toolkit_Startup(terminal, nullptr);
        WritePlainText(2, 2, "busy");
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "screen restored");
}

}  // namespace
}  // namespace pw::filesel_test
