/*
 * Carries the layout run's notices and pauses, and the label printing's progress lines, to the
 * message box, the speaker and the screen.
 */
#include "program/screen_ports.h"

#include <string>

#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/message_box.h"
#include "toolkit/display/screen_text.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

void ScrollScreenUp() {
  SavedLines lines = SaveLines(2, kScreenRows - 1);
  // Changing the block's first row from 2 to 1 puts every saved line back one row higher. The last
  // row would still show its old text, so it is blanked afterwards.
  lines.first_row = 1;
  RestoreLines(lines);
  WritePlainText(kScreenRows, 1, std::string(kScreenColumns, ' '));
}

}  // namespace

void ScreenLayoutInteraction::Notice(std::string_view text) {
  Display_Message(MessageKind::kErrorNotice, text);
}

void ScreenLayoutInteraction::WaitAfterSheet() {
  DiscardWaitingKeys();
  Terminal* terminal = Tk().terminal;
  if (terminal != nullptr) {
    for (int frequency : {100, 200, 300}) {
      terminal->Wait(20);
      terminal->Tone(frequency, 20);
    }
  }
  WaitForKey();
}

void ScreenLabelProgress::ClearScreen() {
  // Without the qualifier the name would find this member function instead.
  pw::ClearScreen(Tk().text_attribute);
  row_ = 1;
}

void ScreenLabelProgress::WriteLine(std::string_view text) {
  // row_ is the next row to write, so it stands one past the last row when the screen is full.
  if (row_ > kScreenRows) {
    ScrollScreenUp();
    row_ = kScreenRows;
  }
  WritePlainText(row_, 1, text.substr(0, kScreenColumns));
  ++row_;
  SetCursorPosition(row_ <= kScreenRows ? row_ : kScreenRows, 1);
}

}  // namespace pw
