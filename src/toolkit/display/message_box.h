#pragma once

#include <string>
#include <string_view>

#include "toolkit/display/message_sink.h"

namespace pw {

// The highlight toggle of message texts: marks the start and end of a
// highlighted part.
inline const std::string kToggle{'\0', '\0'};

// Shows the text (colour-coded, with highlight toggles) as the kind says and
// returns the answer in upper case: 0 for Esc and for the kinds that take no
// answer. The choice kinds take the toolkit's answer keys. The caller's
// current command is unchanged.
char Display_Message(MessageKind kind, std::string_view text);

// The text centred on the status line in the form window's status colours.
void ShowCentredStatus(std::string_view text);

// " Please wait ..." on the status line.
void PleaseWait();

}  // namespace pw
