/*
 * Shows the progress of a strong search in a box and lets Esc stop it. The search drives it
 * through three callbacks: a report redraws the box and then looks for Esc, the cancel check only
 * reads the flag set there, and the end puts the screen back.
 */
#include "screens/strong_search_box.h"

#include <cstdio>

#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/frame_box.h"
#include "toolkit/display/palette.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {
namespace {

constexpr int kBoxWidth = 51;  // the Esc line and a margin each side
// The five lines of a report and the frame's top and bottom rows; a change to the lines must be
// matched here, as this many screen rows are saved.
constexpr int kBoxRows = 7;

std::string Formatted(const char* format, double a, double b) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

std::vector<std::string> StrongSearchLines(const StrongProgress& progress) {
  const std::string best =
      progress.BestSheets > 0
          ? std::to_string(progress.BestSheets) + (progress.BestSheets == 1 ? " sheet" : " sheets")
          : std::string("none yet");
  return {Formatted("Time used    %.1f of %g s", progress.Seconds, progress.Limit),
          "Best so far  " + best,
          "To place     " + std::to_string(progress.PiecesLeft) +
              (progress.PiecesLeft == 1 ? " piece" : " pieces"),
          "", kStrongSearchEscLine};
}

// The callbacks hold a pointer to this box, so it must outlive their use by the search.
void StrongSearchBox::Watch(StrongLimits& limits) {
  // The keyboard is read at each report only: the search asks whether it is
  // cancelled far more often than a key could come.
  limits.Progress = [this](const StrongProgress& p) {
    Show(p);
    EscPressed();
  };
  limits.Cancelled = [this] { return stopped_; };
  limits.Finished = [this] { Close(); };
}

void StrongSearchBox::Show(const StrongProgress& progress) {
  BoxDescription d;
  const std::uint8_t text = PaletteColour(pal::kNoticeText);
  for (const std::string& line : StrongSearchLines(progress))
    d.lines.push_back(ColourSwitch(text) + line);
  d.style = 2;
  d.frame_colour = PaletteColour(pal::kNoticeFrame);
  d.text_colour = text;
  d.top_title = kStrongSearchTitle;
  d.top_title_colour = PaletteColour(pal::kNoticeTitle);
  d.width = kBoxWidth;
  Box box = BuildBox(d);
  const BoxPosition at = PlaceBox(true, kBoxRows, kBoxWidth, 25, 80, 1, 1, 1, 1, 0);
  // Saved at the first report only, before the box is drawn: a later save would take the box
  // itself for the screen beneath.
  if (!saved_) saved_ = SaveLines(at.row, kBoxRows);
  ShowBox(box, at);
}

bool StrongSearchBox::EscPressed() {
  // Once stopped, the keyboard is no longer read, so later keys stay for the next reader. The flag
  // is not reset, so a stopped box would cancel a further search at once.
  stopped_ = stopped_ || EscapeTyped();
  return stopped_;
}

void StrongSearchBox::Close() {
  // Emptying the saved lines makes a second call harmless, such as the destructor's after the
  // search has ended.
  if (!saved_) return;
  RestoreLines(*saved_);
  saved_.reset();
}

}  // namespace pw
