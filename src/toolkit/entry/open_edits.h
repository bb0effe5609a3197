#pragma once

#include <cstddef>
#include <functional>

namespace pw {

// The edits open on the screen, each able to finish as Enter would leave it:
// what a save at a hang-up takes from an entry screen that is open, the
// value being typed included. Every layer of an edit (the field's text, its
// number, the record it goes into, the screen's visit) keeps one while it
// runs; the innermost finishes first, so each leaves in its caller's hands
// what Enter would have. Finishing touches neither the screen nor the
// terminal.
class OpenEdit {
 public:
  explicit OpenEdit(std::function<void()> finish_as_entered);
  ~OpenEdit();
  OpenEdit(const OpenEdit&) = delete;
  OpenEdit& operator=(const OpenEdit&) = delete;

 private:
  std::size_t depth_;
};

// Finishes every open edit, innermost first, each once; for the end of the
// program, as the edits are not run on afterwards.
void FinishOpenEditsAsEntered();

}  // namespace pw
