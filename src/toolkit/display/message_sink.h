#pragma once

#include <string_view>

namespace pw {

// The kinds of message box, in the order of the toolkit's table of looks.
enum class MessageKind {
  kStatusLine = 0,   // hint on the bottom line, no box
  kTimedNotice = 1,  // vanishes by itself
  kYesNo = 2,        // Y or N, Esc ignored
  kYesNoEsc = 3,     // Y or N, Esc answers 0
  kErrorNotice = 4,  // waits for Esc
  kChoice = 5,       // one of the caller's answer keys, Esc ignored
  kChoiceEsc = 6,    // one of the caller's answer keys, Esc answers 0
};

// Where notices, errors and questions go. The message box of the toolkit is
// the real one; tests record what they were asked to show.
class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // Shows `text` as `kind` says and returns the answering key in upper case,
  // 0 when closed with Esc or when the kind takes no answer.
  virtual char Display_Message(MessageKind kind, std::string_view text) = 0;
};

}  // namespace pw
