// libFuzzer target for the screen image file: any bytes as a picture file
// are loaded as the help pages and the entry screens load theirs, then shown
// in the page viewer and scrolled by keys until Esc. The first byte chooses
// the image number (1..4), the kind, and whether the viewer waits; the
// second, which keys scroll it. The file's bytes follow.
//
// Checked on every run: a picture that cannot be loaded is reported and
// leaves an empty image; the viewer ends on Esc and nothing is written.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/headless_terminal.h"
#include "support/recording_messages.h"
#include "toolkit/display/page_viewer.h"
#include "toolkit/display/screen_image_directory.h"
#include "toolkit/display/screen_image_load.h"
#include "toolkit/display/toolkit_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pw;
  const std::string& folder = fuzz::EnterEmptyScratchFolder();
  fuzz::WriteGuard guard;
  fuzz::InputBytes input(data, size);
  const std::uint8_t how = input.Byte();
  const std::uint8_t keys = input.Byte();
  fuzz::WriteFile("FUZZ.PIC", input.Rest());

  HeadlessTerminal terminal;
  ResetToolkit(&terminal);
  SetImageDirectory(folder);
  test::RecordingMessages messages;
  ScreenImage image;
  const int n = 1 + (how & 3);
  const ImageKind kind = (how & 4) != 0 ? ImageKind::kHelp : ImageKind::kForm;
  if (!Load_Image("fuzz.pic", n, kind, image, messages)) {
    if (messages.shown.empty()) fuzz::Fail("a picture that did not load was not reported");
    if (image.Size() != 0) fuzz::Fail("a picture that did not load left cells behind");
    return 0;
  }
  Window_From_Header(image);
  const std::uint8_t scroll_keys[] = {81, 73, 80, 72, 71, 79, 77, 75};  // PgDn PgUp arrows Home End
  for (int k = 0; k < 8; ++k) {
    if ((keys >> k) & 1) terminal.PushExtended(scroll_keys[k]);
  }
  terminal.PushKeys("\x1b");
  PageRequest request;
  request.display_only = (how & 8) != 0;
  request.centre = (how & 16) != 0;
  request.save_screen = (how & 32) != 0;
  if ((how & 64) != 0) request.position = {1 + keys % 25, 1 + keys % 80};
  try {
    Show_Page(request);
  } catch (const ScriptExhausted&) {
    fuzz::Fail("the page viewer did not end on Esc");
  }
  Store_Field_Cells(1 + keys % 8);
  return 0;
}
