/*
 * Logs a message before answering it, so one that finds no queued answer is kept too.
 */
#include "support/recording_messages.h"

namespace pw::test {

char RecordingMessages::Display_Message(MessageKind kind, std::string_view text) {
  shown.push_back({kind, std::string(text)});
  if (answers.empty()) return 0;
  const char answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace pw::test
