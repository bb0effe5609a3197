#pragma once

namespace pw {

// Shows the field prompt, or with BotmLn as the current command the next
// function-key legend of the chain, on the bottom line.
void Refresh_Status_Line();

// Asks "Abort" as a yes/no question; true on "Y".
bool Confirm_Abort();

}  // namespace pw
