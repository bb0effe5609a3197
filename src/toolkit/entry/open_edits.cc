/*
 * Keeps a program-wide stack of finishing callbacks; each OpenEdit pushes one and its destructor
 * cuts the stack back to the depth it found.
 */
#include "toolkit/entry/open_edits.h"

#include <utility>
#include <vector>

namespace pw {
namespace {

std::vector<std::function<void()>>& Open() {
  static std::vector<std::function<void()>> open;
  return open;
}

}  // namespace

OpenEdit::OpenEdit(std::function<void()> finish_as_entered) : depth_(Open().size()) {
  Open().push_back(std::move(finish_as_entered));
}

OpenEdit::~OpenEdit() {
  if (Open().size() > depth_) Open().resize(depth_);
}

void FinishOpenEditsAsEntered() {
  std::vector<std::function<void()>> open = std::move(Open());
  // Emptied before the callbacks run, so each can run only once.
  Open().clear();
  for (auto edit = open.rbegin(); edit != open.rend(); ++edit) (*edit)();
}

}  // namespace pw
