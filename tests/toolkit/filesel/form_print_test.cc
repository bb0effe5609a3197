#include "toolkit/display/form_print.h"

#include <cerrno>

#include "filesel_fixture.h"
#include "platform/dos_error.h"
#include "support/fake_printer.h"
#include "support/file_faults.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/form_print_settings.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/entry/toolkit_start.h"

namespace pw::filesel_test {
namespace {

constexpr std::uint8_t kF8 = 66;

// A 10-wide form with a double frame: one header line, two body lines, one
// footer line, shown with its body from row 5, column 3.
class FormPrintTest : public FileSelectTest {
 protected:
  void SetUp() override {
    FileSelectTest::SetUp();
    Toolkit_Startup(terminal, &printer);
    AddLine("\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 0x07);
    AddLine("\xBA Hello  \xBA", 0x07);
    AddLine("\xBA World  \xBA", 0x07);
    AddLine("\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x07);
    FormWindow& w = Tk().form_window;
    w.width = 10;
    w.header_lines = 1;
    w.body_lines = 2;
    w.footer_lines = 1;
    w.height = 2;
    w.top = 5;
    w.left = 3;
    w.body = cells.data() + 20;
    w.printable = true;
  }
  void TearDown() override { Toolkit_Exit(); }

  void AddLine(std::string_view text, std::uint8_t attribute) {
    for (char c : text) {
      cells.push_back(static_cast<std::uint8_t>(c));
      cells.push_back(attribute);
    }
  }
  void SetAttribute(int line, int from, int count, std::uint8_t attribute) {
    for (int i = 0; i < count; ++i) cells[static_cast<std::size_t>(((line - 1) * 10 + from - 1 + i) * 2 + 1)] = attribute;
  }

  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
  }
  static const std::string& Margin() {
    static const std::string blanks = "\r\n\r\n\r\n\r\n";  // rows 1..4 above the form
    return blanks;
  }

  std::vector<std::uint8_t> cells;
  FakePrinter printer;
};

TEST_F(FormPrintTest, ToThePrinterLineDrawingBecomesPlainCharacters) {
  terminal.PushKeys("PN");  // printer; no form feed
  Print_Form();
  EXPECT_TRUE(terminal.Showed("Send form to: P-Printer, D-Disk File."));
  EXPECT_TRUE(terminal.Showed("Form Feed"));
  EXPECT_EQ(printer.received,
            Margin() + Lines({"  ==========", "  # Hello  #", "  # World  #", "  =========="}));
  EXPECT_EQ(Command(), 0);
  EXPECT_EQ(Tk().output_mode, 0);

  printer.received.clear();
  terminal.PushKeys("PY");
  Print_Form();
  ASSERT_FALSE(printer.received.empty());
  EXPECT_EQ(printer.received.back(), '\f');
}

// A print queue gets each form as a job of its own: the printer is let go
// after the form feed. A printer that finds at the end that its reader left
// before taking everything is reported.
TEST_F(FormPrintTest, EachFormIsAPrintoutOfItsOwn) {
  terminal.PushKeys("PN");
  Print_Form();
  terminal.PushKeys("PY");
  Print_Form();
  ASSERT_EQ(printer.printout_ends.size(), 2u);
  EXPECT_EQ(printer.printout_ends.back(), printer.received.size());
  EXPECT_EQ(printer.received.substr(printer.printout_ends.front(), 4), "\r\n\r\n");
  EXPECT_FALSE(terminal.Showed("Printing stopped"));

  printer.end_accepted = false;
  terminal.PushKeys("PN");
  terminal.PushKeys("\x1b");  // the notice
  Print_Form();
  EXPECT_TRUE(terminal.Showed("Printing stopped, the printer took no more text: paper jam"));
  EXPECT_EQ(printer.printout_ends.size(), 3u);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

// A pipe's reader that leaves in the middle of a form stops the printout with
// the printer notice: a retry would hand the rest to the queue's next reader.
TEST_F(FormPrintTest, AReaderLeavingMidFormStopsThePrintout) {
  printer.accept_limit = 9;
  printer.reader_gone = true;
  terminal.PushKeys("P");
  terminal.PushKeys("\x1b");  // the notice
  Print_Form();
  EXPECT_TRUE(terminal.Showed("Printing stopped, the printer took no more text: nobody is reading"));
  EXPECT_FALSE(terminal.Showed("not ready. Retry"));
  EXPECT_FALSE(terminal.Showed("Form Feed"));
  EXPECT_TRUE(Print_Settings().abort_printing);
  EXPECT_EQ(printer.received.size(), 9u);
  EXPECT_EQ(printer.printout_ends, (std::vector<std::size_t>{9}));
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(FormPrintTest, TheCommandReaderRunsPrintWhereverTheUserIs) {
  terminal.PushExtended(kF8);
  terminal.PushKeys("PN");
  terminal.PushKeys("\x10");  // Ctrl-P
  terminal.PushKeys("\x1b");  // no destination chosen
  terminal.PushKeys("x");
  ReadCommand();
  EXPECT_EQ(printer.received.substr(0, 4), "\r\n\r\n");
  ReadCommand();  // Ctrl-P, Esc
  ReadCommand();
  EXPECT_EQ(Command(), cmd::kCharacter);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(FormPrintTest, AFormThatIsNotPrintableIsLeftAlone) {
  Tk().form_window.printable = false;
  const int presents = terminal.PresentCount();
  Print_Form();
  EXPECT_EQ(terminal.PresentCount(), presents);
  EXPECT_TRUE(printer.received.empty());
}

TEST_F(FormPrintTest, ALoadedPageIsPrintableAsTheDefaultSays) {
  ScreenImage image;
  image.header.width = 10;
  image.header.body_lines = 1;
  image.cells.assign(20, ' ');
  for (bool allowed : {true, false}) {
    Print_Settings().print_allowed = allowed;
    Window_From_Header(image);
    EXPECT_EQ(Tk().form_window.printable, allowed);
  }
}

TEST_F(FormPrintTest, ToADiskFileTheFormsTextIsWrittenAsItStands) {
  terminal.PushKeys("Dform\r");
  Print_Form();
  EXPECT_TRUE(terminal.Showed("Destination File"));
  const auto bytes = test::ReadBytes(folder.path() + "/FORM.TXT");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            Margin() + Lines({"  \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", "  \xBA Hello  \xBA",
                              "  \xBA World  \xBA", "  \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC"}));
  EXPECT_TRUE(printer.received.empty());
  EXPECT_TRUE(printer.printout_ends.empty());
  EXPECT_EQ(Print_Settings().destination_file_name, "FORM.TXT");

  // The name is offered again, and the same file is written without a question.
  terminal.screens.clear();
  terminal.PushKeys("D\r");
  Print_Form();
  EXPECT_FALSE(terminal.Showed("Overwrite"));
  EXPECT_EQ(test::ReadBytes(folder.path() + "/FORM.TXT"), bytes);
}

TEST_F(FormPrintTest, AFileWriteErrorIsShownAndEndsThePrintout) {
  terminal.PushKeys("Dfull\r");
  terminal.PushKeys("\x1b");  // the notice
  {
    ScopedFileCalls full_disk(test::WithFailingWrite(ENOSPC, 0));
    Print_Form();
  }
  EXPECT_TRUE(terminal.Showed(DosErrorText(kDosWriteError)));
  EXPECT_TRUE(Print_Settings().abort_printing);
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(FormPrintTest, APrinterThatIsNotReadyAsksToRetry) {
  printer.statuses = {kPrinterOutOfPaper};
  terminal.PushKeys("PYN");  // printer, retry, no form feed
  Print_Form();
  EXPECT_TRUE(terminal.Showed("Printer LPT1 not ready. Retry"));
  EXPECT_EQ(printer.received, Margin() + Lines({"  ==========", "  # Hello  #", "  # World  #", "  =========="}));

  printer.received.clear();
  terminal.screens.clear();
  printer.statuses = {FakePrinter::kReady, kPrinterIoError};
  terminal.PushKeys("PN");  // printer, give up: no form feed question
  Print_Form();
  EXPECT_EQ(printer.received, "\r");
  EXPECT_FALSE(terminal.Showed("Form Feed"));
  EXPECT_EQ(terminal.PendingEvents(), 0u);
}

TEST_F(FormPrintTest, AttributesSwitchPrinterEffectsOnAndOff) {
  Print_Settings_Record& s = Print_Settings();
  s.attribute_effects[0x1F] = 0b01;
  s.attribute_effects[0x07] = 0;
  s.effect_on_codes[0] = "<b>";
  s.effect_off_codes[0] = "</b>";
  s.effect_on_codes[1] = "<i>";
  s.effect_off_codes[1] = "</i>";
  Tk().form_window.print_effects = 0b10;  // for attributes without effects of their own
  SetAttribute(2, 3, 5, 0x1F);            // "Hello"
  s.show_sending_notice = false;
  s.ask_form_feed = false;
  s.form_feed = false;
  terminal.PushKeys("P");
  Print_Form();
  EXPECT_EQ(printer.received, "<i>" + Margin() + "  ==========\r\n" + "  # <b></i>Hello</b><i>  #\r\n" +
                                  "  # World  #\r\n" + "  ==========\r\n" + "</i>");
}

TEST_F(FormPrintTest, AnInitialisationFileIsSentBeforeTheFirstPrintoutOnly) {
  MakeFile("init.prn", "\x1b@");
  Print_Settings().printer_initialisation = "Finit.prn";
  terminal.PushKeys("PN");
  Print_Form();
  EXPECT_EQ(printer.received.substr(0, 4), "\x1b@\r\n");
  printer.received.clear();
  terminal.PushKeys("PN");
  Print_Form();
  EXPECT_EQ(printer.received.substr(0, 2), "\r\n");

  // A plain initialisation string goes every time; a missing file is reported.
  Reset_Print_Settings();
  Print_Settings().printer = &printer;
  Print_Settings().printer_initialisation = "Fgone.prn";
  printer.received.clear();
  terminal.PushKeys("P\x1bN");
  Print_Form();
  EXPECT_TRUE(terminal.Showed("gone.prn not found. Printing w/o initialization."));
  EXPECT_EQ(printer.received.substr(0, 2), "\r\n");
}

}  // namespace
}  // namespace pw::filesel_test
