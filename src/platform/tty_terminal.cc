/*
 * Runs the screen, keyboard and mouse over standard input and output. Open saves the settings,
 * arms the restore and goes raw; the constructor then enters the program modes and draws. Drawing,
 * waiting and decoding pass through HandleSignals, which ends the program, takes the terminal over
 * again or redraws as the pending flags ask. wanted_ holds the screen last asked for and shown_
 * the one last drawn; shown_ may serve as the base for a difference only while shown_valid_ is
 * true.
 */
#include "platform/tty_terminal.h"

#include <errno.h>
#include <poll.h>
#include <termios.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/terminal_restore.h"

namespace pw {

namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;

// The monotonic clock keeps deadlines right when the time of day is changed.
std::int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// No signals, flow control, literal-next or line editing from the keyboard:
// Ctrl-C, Ctrl-S, Ctrl-Q, Ctrl-Z, Ctrl-V and Ctrl-Y are the program's keys.
termios RawMode(termios mode) {
  mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                         ICRNL | IXON | IXOFF);
  // Without output processing a newline no longer returns the carriage, so positions must come
  // from escape sequences.
  mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  mode.c_cflag |= CS8;
  // With at least one byte required, a read that returns 0 means end of file and not merely no
  // input; ReadInput relies on this.
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  return mode;
}

// A terminal larger than 80 x 25 also reports clicks beyond the screen, where there is no cell to
// name.
bool OnScreen(const InputEvent& event) {
  if (event.kind != InputEvent::Kind::kMouse) return true;
  return event.mouse.row >= 1 && event.mouse.row <= kScreenRows && event.mouse.column >= 1 &&
         event.mouse.column <= kScreenColumns;
}

}  // namespace

std::unique_ptr<TtyTerminal> TtyTerminal::Open(std::string* error) {
  if (!isatty(kIn) || !isatty(kOut)) {
    *error = "standard input and output must be a terminal";
    return nullptr;
  }
  termios saved{};
  if (tcgetattr(kIn, &saved) != 0) {
    *error = "cannot read the terminal's settings";
    return nullptr;
  }
  TerminalKind kind = TerminalKindFromEnvironment(std::getenv("TERM"));
  ColourMode colour = ColourModeFromEnvironment(std::getenv("TERM"), std::getenv("COLORTERM"));
  // Armed before the first change, so that a signal or exit from here on finds the settings to go
  // back to. Arm has filled in the error when it fails.
  if (!terminal_restore::Arm(kOut, saved, LeaveProgramModes(kind), error)) return nullptr;
  termios raw = RawMode(saved);
  if (tcsetattr(kIn, TCSANOW, &raw) != 0) {
    // This also disarms the restore, so the atexit handler finds nothing left to do.
    terminal_restore::RestoreNow();
    *error = "cannot set the terminal to raw input";
    return nullptr;
  }
  return std::unique_ptr<TtyTerminal>(new TtyTerminal(kOut, raw, kind, colour));
}

TtyTerminal::TtyTerminal(int fd, const termios& raw, TerminalKind kind, ColourMode colour)
    : fd_(fd),
      raw_(raw),
      kind_(kind),
      colour_(colour),
      decoder_({.linux_console = kind == TerminalKind::kLinuxConsole}) {
  Write(EnterProgramModes(kind_));
  CheckSize();
}

TtyTerminal::~TtyTerminal() { terminal_restore::RestoreNow(); }

void TtyTerminal::OnTermination(std::function<void(int)> handler) {
  termination_handler_ = std::move(handler);
}

// Returns only when no termination is pending. Further signals are held before the handler runs,
// so a second one cannot cut its work short.
void TtyTerminal::CheckTermination() {
  int signal_number = terminal_restore::PendingTermination();
  if (signal_number == 0) return;
  terminal_restore::HoldSignalsForTheEnd();
  if (termination_handler_) termination_handler_(signal_number);
  terminal_restore::EndBy(signal_number);
}

void TtyTerminal::Write(const std::string& bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t written = write(fd_, data, left);
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      // The failure is only noted as a hang-up; the next CheckTermination ends the program, after
      // the termination handler has run.
      terminal_restore::NoteHangup();
      return;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
}

void TtyTerminal::HandleSignals() {
  CheckTermination();
  if (terminal_restore::TakeContinued()) {
    // Stopping gave the shell its own settings and disarmed the restore. Raw input and the modes
    // are set again first, then the restore is armed for the next way out.
    tcsetattr(kIn, TCSANOW, &raw_);
    Write(EnterProgramModes(kind_));
    terminal_restore::Rearm();
    // Forgetting both states makes CheckSize ask for 80 x 25 again if need be, or else draw the
    // whole screen.
    too_small_ = false;
    shown_valid_ = false;
    CheckSize();
  }
  if (terminal_restore::TakeWindowResized()) {
    shown_valid_ = false;  // the terminal may have reflowed or cleared
    CheckSize();
  }
}

void TtyTerminal::CheckSize() {
  TerminalSize size = QueryTerminalSize(fd_);
  if (!FitsScreen(size)) {
    // The size is requested once on becoming too small, not at each further resize; the notice is
    // written anew each time because it shows the current size.
    if (!too_small_) Write(kRequestSize80x25);
    too_small_ = true;
    shown_valid_ = false;
    Write(SizeNotice(size));
    return;
  }
  too_small_ = false;
  if (!shown_valid_) RedrawAll();
}

void TtyTerminal::RedrawAll() {
  // The cursor is hidden while cells are drawn, then CursorBytes puts it back at its place and in
  // its shape.
  Write("\x1b[?25l" + RenderScreen(nullptr, wanted_, colour_) + CursorBytes());
  shown_ = wanted_;
  shown_valid_ = true;
}

std::string TtyTerminal::CursorBytes() const {
  return "\x1b[" + std::to_string(cursor_row_) + ';' + std::to_string(cursor_column_) + 'H' +
         CursorShapeSequence(cursor_shape_, kind_);
}

void TtyTerminal::Present(const ScreenBytes& screen) {
  HandleSignals();
  // Kept even while the terminal is too small, so that CheckSize can draw the latest screen once
  // there is room.
  wanted_ = screen;
  if (too_small_) return;
  std::string changes = RenderScreen(shown_valid_ ? &shown_ : nullptr, screen, colour_);
  shown_ = screen;
  shown_valid_ = true;
  if (!changes.empty()) Write("\x1b[?25l" + changes + CursorBytes());
}

void TtyTerminal::SetCursor(int row, int column, CursorShape shape) {
  HandleSignals();
  // An unchanged cursor writes nothing. A changed one is stored even under the size notice, for
  // the next RedrawAll.
  if (row == cursor_row_ && column == cursor_column_ && shape == cursor_shape_) return;
  cursor_row_ = row;
  cursor_column_ = column;
  cursor_shape_ = shape;
  if (!too_small_) Write(CursorBytes());
}

bool TtyTerminal::ReadInput(int timeout_ms) {
  pollfd fds[2] = {{kIn, POLLIN, 0}, {terminal_restore::WakeFd(), POLLIN, 0}};
  int ready = poll(fds, 2, timeout_ms);
  if (ready <= 0) return false;
  // A handler sets its flag before it writes the wake byte, so emptying the pipe here loses
  // nothing: Decode looks at the flags on its next pass. A signal that comes just before poll
  // leaves its byte and ends the wait at once.
  if (fds[1].revents != 0) terminal_restore::DrainWake();
  if (fds[0].revents == 0) return false;
  char buffer[256];
  ssize_t got = read(kIn, buffer, sizeof buffer);
  if (got > 0) {
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)), NowMs());
    return true;
  }
  if (got == 0 || (errno != EINTR && errno != EAGAIN)) terminal_restore::NoteHangup();
  return false;
}

std::optional<InputEvent> TtyTerminal::Decode(int timeout_ms) {
  std::int64_t deadline = NowMs() + (timeout_ms > 0 ? timeout_ms : 0);
  bool looked = false;  // even a zero timeout looks at the terminal once
  for (;;) {
    HandleSignals();
    std::int64_t now = NowMs();
    while (auto event = decoder_.Next(now)) {
      // Keys typed while the size notice shows were typed blind.
      if (!too_small_ && OnScreen(*event)) return event;
    }
    int wait = -1;
    // -1 waits without limit. With a timeout of 100 and 30 ms gone, wait is 70.
    if (timeout_ms >= 0) wait = now < deadline ? static_cast<int>(deadline - now) : 0;
    int decide = decoder_.MillisecondsUntilDecided(now);
    // If the decoder needs a decision sooner, say in 25 ms, poll wakes after 25 so that Next runs
    // again with a later time.
    if (decide >= 0 && (wait < 0 || decide < wait)) {
      wait = decide;
    } else if (timeout_ms >= 0 && now >= deadline && looked) {
      return std::nullopt;
    }
    ReadInput(wait);
    looked = true;
  }
}

std::optional<InputEvent> TtyTerminal::NextEvent(int timeout_ms) {
  // An event that EventWaiting has already decoded comes first, whatever the timeout, or keys
  // would arrive out of order.
  if (peeked_) {
    std::optional<InputEvent> event = peeked_;
    peeked_.reset();
    return event;
  }
  return Decode(timeout_ms);
}

bool TtyTerminal::EventWaiting() {
  // Looking means decoding, which takes the event out of the decoder; peeked_ keeps it for
  // NextEvent.
  if (!peeked_) peeked_ = Decode(0);
  return peeked_.has_value();
}

void TtyTerminal::Tone(int, int duration_ms) {
  Write("\a");
  Wait(duration_ms);
}

void TtyTerminal::Wait(int milliseconds) {
  std::int64_t deadline = NowMs() + milliseconds;
  for (;;) {
    HandleSignals();
    std::int64_t now = NowMs();
    if (now >= deadline) return;
    // Only the wake descriptor is polled, so keys typed during the wait stay unread for a later
    // NextEvent. After a wake-up the loop handles the signals and waits out the rest.
    pollfd wake = {terminal_restore::WakeFd(), POLLIN, 0};
    if (poll(&wake, 1, static_cast<int>(deadline - now)) > 0) terminal_restore::DrainWake();
  }
}

}  // namespace pw
