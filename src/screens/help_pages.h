#pragma once

#include <string>
#include <string_view>

#include "toolkit/display/message_sink.h"
#include "toolkit/display/frame_box.h"

namespace pw {

// The help and information pages. Each shows its page with its first header
// line at `at` (row, column); the defaults are where the program shows it.
// The pages that wait let the user scroll with the arrows, PgUp and PgDn
// until Esc, F10 or a hot command, and put the screen back afterwards. A
// page whose file cannot be loaded has the loader's notices shown through
// messages and leaves the screen as it was. The form window is put back in
// every case.

// Start-up: the introduction stays on the screen for the start-up to write
// over; nothing is saved or waited for unless wait is set.
// The notice when a help page's picture has another shape than its window.
std::string HelpDoesNotFitText(std::string_view image_file);

void ShowIntroduction(MessageSink& messages, BoxPosition at = {1, 7}, bool wait = false);

void ShowFileHelp(MessageSink& messages, BoxPosition at = {2, 1}, bool wait = true);
void ShowPartSizesHelp(MessageSink& messages, BoxPosition at = {1, 3}, bool wait = true);
// The pages of the table screens, shown by F1 on them.
void ShowAllPartSizesHelp(MessageSink& messages, BoxPosition at = {1, 3}, bool wait = true);
void ShowStockSheetsHelp(MessageSink& messages, BoxPosition at = {1, 3}, bool wait = true);
void ShowLayoutHelp(MessageSink& messages, BoxPosition at = {1, 4}, bool wait = true);
void ShowGeneralHelp(MessageSink& messages, BoxPosition at = {1, 1}, bool wait = true);
void ShowSupport(MessageSink& messages, BoxPosition at = {2, 6}, bool wait = true);
void ShowImprovements(MessageSink& messages, BoxPosition at = {2, 7}, bool wait = true);
void ShowRegistrationSchedule(MessageSink& messages, BoxPosition at = {1, 3}, bool wait = true);

// The reply form kept inside the program, on a screen cleared in yellow on
// blue; the user prints it with F8.
void ShowOrderForm(BoxPosition at = {1, 8}, bool wait = true);

}  // namespace pw
