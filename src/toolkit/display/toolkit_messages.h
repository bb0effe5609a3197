#pragma once

#include <string>
#include <string_view>

#include "toolkit/display/message_sink.h"

namespace pw {

// Shows the shell's notices and questions in the toolkit's message box.
class ToolkitMessages : public MessageSink {
 public:
  // Answer keys for the choice kinds (5 and 6); the yes/no kinds set their own.
  void SetAnswerKeys(std::string keys) { answer_keys_ = std::move(keys); }

  char Display_Message(MessageKind kind, std::string_view text) override;

 private:
  std::string answer_keys_;
};

}  // namespace pw
