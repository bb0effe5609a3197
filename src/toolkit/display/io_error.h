#pragma once

namespace pw {

// Shows the text of a DOS error code as an error notice (closed with Esc).
void ShowIOError(int code);

}  // namespace pw
