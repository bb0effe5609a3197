// The notices, questions and help lines that the program words itself, each
// shown in the box of its kind: every one must fit there whole. A text too
// long stops the box on "String in _Message is too long ..." and is cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_error.h"
#include "printing/label_row.h"
#include "printouts/check_printer_ready.h"
#include "printouts/label_printing.h"
#include "program/job_placements.h"
#include "program/main_menu.h"
#include "records/settings_files.h"
#include "screens/entry_screen.h"
#include "screens/help_pages.h"
#include "screens/sample_labels.h"
#include "screens/settings_question.h"
#include "support/snapshot_terminal.h"
#include "toolkit/display/toolkit_messages.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

struct OwnText {
  std::string what;
  MessageKind kind;
  std::string text;
};

// Where a text is built around a name, a number or a DOS error, the longest
// the program can give it.
std::vector<OwnText> OwnTexts() {
  const std::string longest_picture = "Scustome.PIC";  // a full 8.3 name
  const LabelFormat widest_labels{25, 25, 4, 10, 40, 40};
  std::vector<OwnText> texts = {
      {"nothing to label", MessageKind::kErrorNotice, std::string(kNoSheetLayoutsText)},
      {"placements of another job", MessageKind::kErrorNotice, kJobNotLaidOutNotice},
      {"no label format", MessageKind::kErrorNotice, std::string(kLabelFormatNotSetUpText)},
      {"form of another shape", MessageKind::kErrorNotice, FormDoesNotFitText(longest_picture)},
      {"help of another shape", MessageKind::kErrorNotice, HelpDoesNotFitText(longest_picture)},
      {"settings not saved", MessageKind::kErrorNotice, SettingsNotSavedText(kLabelSetupSaveName)},
      {"labels too wide", MessageKind::kYesNo, LabelsTooWideQuestion(LabelRowWidth(widest_labels))},
  };
  for (const int code : {kDosFileNotFound, kDosPathNotFound, kDosTooManyOpenFiles, kDosAccessDenied,
                         kDosInvalidDrive, kDosReadError, kDosWriteError, kDosFileNotOpen,
                         kDosWriteProtected, kDosDriveNotReady, kDosUserBreak, -2147483647}) {
    const std::string code_text = " (" + std::to_string(code) + ")";
    texts.push_back({"sheet layout unreadable" + code_text, MessageKind::kErrorNotice,
                     SheetLayoutUnreadableText(999, code)});
    texts.push_back({"printer stopped" + code_text, MessageKind::kErrorNotice,
                     PrinterStoppedText(DosErrorText(code))});
  }
  for (const std::string& line : MainMenuHelpLines()) {
    texts.push_back({"menu help line", MessageKind::kStatusLine, line});
  }
  return texts;
}

TEST(OwnTextsTest, EveryTextFitsTheBoxItIsShownIn) {
  for (const OwnText& t : OwnTexts()) {
    SCOPED_TRACE(t.what + ": " + t.text);
    test::SnapshotTerminal terminal;
    ResetToolkit(&terminal);
    ToolkitMessages messages;
    // A key for the complaint about a long text, which the boxes ignore,
    // then the key that closes the box.
    if (t.kind == MessageKind::kErrorNotice) terminal.PushKeys("x\x1b");
    if (t.kind == MessageKind::kYesNo) terminal.PushKeys("xn");
    messages.Display_Message(t.kind, t.text);
    terminal.screens.push_back(terminal.Text());
    EXPECT_FALSE(terminal.Showed("is too long for proc Display_Message"));
    EXPECT_TRUE(terminal.Showed(t.text)) << "shown whole on one line";
    EXPECT_EQ(terminal.PendingEvents(), 0u);
  }
}

}  // namespace
}  // namespace pw
