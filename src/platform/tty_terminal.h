#pragma once

#include <termios.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/key_decoder.h"
#include "platform/screen_renderer.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"
#include "platform/terminal_size.h"

namespace pw {

// The Terminal of a real terminal on standard input and output: raw keys,
// SGR mouse reports, the screen drawn by difference, the bell for tones.
// The terminal is put back on every way out: destruction, exit(), the
// termination signals (after the termination handler) and crash signals;
// also while stopped by SIGTSTP, taken over again on SIGCONT.
class TtyTerminal : public Terminal {
 public:
  // Takes over the terminal; nullptr with the reason in `error` when
  // standard input or output is no terminal.
  static std::unique_ptr<TtyTerminal> Open(std::string* error);
  ~TtyTerminal() override;
  TtyTerminal(const TtyTerminal&) = delete;
  TtyTerminal& operator=(const TtyTerminal&) = delete;

  // Run from the main loop (never from a signal handler) when a termination
  // signal (SIGTERM, SIGHUP, ...) has come, or the terminal hung up, before
  // the terminal is put back and the program ends by that signal (status
  // 128 + signal): the place to save an emergency job file. Signals that
  // come meanwhile wait until it is done. Do not touch the terminal in it.
  void OnTermination(std::function<void(int signal)> handler);
  // Ends the program as above if a termination is pending. Every Terminal
  // call checks; a long computation may call it too.
  void CheckTermination();

  void Present(const ScreenBytes& screen) override;
  void SetCursor(int row, int column, CursorShape shape) override;
  std::optional<InputEvent> NextEvent(int timeout_ms) override;
  bool EventWaiting() override;
  bool HasMouse() const override { return kind_ == TerminalKind::kXtermLike; }
  bool HasColour() const override { return true; }
  void Tone(int frequency_hz, int duration_ms) override;
  void Wait(int milliseconds) override;

 private:
  TtyTerminal(int fd, const termios& raw, TerminalKind kind, ColourMode colour);
  void Write(const std::string& bytes);
  void HandleSignals();
  void CheckSize();
  void RedrawAll();
  std::string CursorBytes() const;
  // Reads what has come within timeout_ms into the decoder; false on timeout.
  bool ReadInput(int timeout_ms);
  std::optional<InputEvent> Decode(int timeout_ms);

  int fd_;
  termios raw_;
  TerminalKind kind_;
  ColourMode colour_;
  KeyDecoder decoder_;
  std::function<void(int)> termination_handler_;
  std::optional<InputEvent> peeked_;
  ScreenBytes wanted_{};
  ScreenBytes shown_{};
  bool shown_valid_ = false;
  bool too_small_ = false;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  CursorShape cursor_shape_ = CursorShape::kUnderline;
};

}  // namespace pw
