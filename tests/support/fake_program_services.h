#pragma once

#include "platform/clock.h"
#include "program/program_services.h"
#include "support/fake_printer.h"
#include "support/layout_fakes.h"
#include "support/null_label_screen.h"
#include "support/recording_messages.h"

namespace pw::test {

// The services of the menu's commands, every one a fake: what a command
// prints, the notices it shows (answered from a queue) and what a run tells.
struct FakeProgramServices {
  FakePrinter printer;
  RecordingMessages messages;
  RecordingInteraction interaction;
  NullLabelScreen progress;
  FixedClock clock{DateTime{2026, 12, 22, 2, 9, 30, 0, 0}};
  ProgramServices services{printer, messages, interaction, progress, clock};
};

}  // namespace pw::test
