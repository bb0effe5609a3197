#pragma once

namespace pw {

// Drops every key and click the user has typed ahead, so that the next wait
// takes a key pressed from now on.
void DiscardWaitingKeys();

}  // namespace pw
