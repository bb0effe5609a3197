#pragma once

#include <string>

namespace pw {

// Message kinds: 0 status line, 1 timed notice, 2 and 3 yes/no questions
// (3 may be closed with Esc), 4 error notice, 5 and 6 choices among the
// answer keys (6 may be closed with Esc).
namespace msg {
enum : int {
  kStatusLine = 0,
  kTimedNotice = 1,
  kYesNo = 2,
  kYesNoEsc = 3,
  kErrorNotice = 4,
  kChoice = 5,
  kChoiceEsc = 6,
};
}  // namespace msg

// The highlight toggle of message texts: marks the start and end of a
// highlighted part.
inline const std::string kToggle{'\0', '\0'};

// Shows the toolkit's _Message as the kind says; the answer (upper case, 0
// for Esc) is left in the toolkit's answer. The caller's current command is
// unchanged.
void Display_Message(int kind);

// _Message centred on the status line in the form window's status colours.
void ShowCentredStatus();

// " Please wait ..." on the status line.
void PleaseWait();

}  // namespace pw
