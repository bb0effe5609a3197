/*
 * Puts a session into its starting state, then shows the introduction screen until a key is
 * pressed. It draws through the toolkit's shared state, reached with Tk(), so the toolkit must be
 * running before StartProgram is called.
 */
#include "program/program_startup.h"

#include "screens/help_pages.h"
#include "records/layout_search_settings.h"
#include "records/settings_files.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/palette.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr int kProgramColours = 79;
constexpr std::uint8_t kYellowOnBlue = 0x1E;

// The program's screens are drawn for colour; only the toolkit's own
// colours (80 and up) follow the variant chosen for the terminal.
void UseColourPaletteForProgramColours() {
  const Palette& colour = BuiltInPalette(PaletteVariant::kColour);
  // Starts at 1, so entry 0 keeps the terminal's variant, as do those from 80 up.
  for (int i = 1; i <= kProgramColours; ++i) Tk().palette[i] = colour[i];
}

void WriteAt(int row, int column, std::uint8_t attribute, const char* text) {
  Toolkit& tk = Tk();
  // The attribute is shared by later output, so it is put back after the write.
  const std::uint8_t kept = tk.text_attribute;
  tk.text_attribute = attribute;
  WritePlainText(row, column, text);
  tk.text_attribute = kept;
}

}  // namespace

void StartProgram(Session& session, MessageSink& messages) {
  session.LabelLastSheet = 1;
  session.LabelFirstSheet = 1;
  session.ClearChangeFlags();

  LoadCompanyInfo(session.company);
  LoadOperationParameters(session.operation);
  LoadProgramSettings(session.settings);
  // Must follow LoadProgramSettings, whose result it reads; with no saved choice the all-zero one
  // means the standard search.
  session.search = SavedLayoutSearch(session.settings).value_or(LayoutSearchChoice());
  LoadLabelSetup(session.label_setup);
  session.ClearJob();

  UseColourPaletteForProgramColours();
  session.MenuChoice = 1;
  ShowMouseCursor();

  ShowIntroduction(messages);
  WriteAt(3, 53, kYellowOnBlue, kProgramVersion);
  // Without this, a key typed during loading would dismiss the screen at once.
  DiscardWaitingKeys();
  WriteAt(25, 29, Tk().text_attribute, "Push Any Key to Continue");
  WaitForKey();
  ClearScreen(Tk().text_attribute);
}

}  // namespace pw
