#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_decoder.h"
#include "platform/terminal.h"

// The meaning of finished escape sequences (xterm's ctlseqs "PC-Style
// Function Keys", VTE, tmux's input-keys.c, the Linux console's defkeymap).
namespace pw::key_sequences {

// The modifier parameter of xterm's sequences: 1 + (1 Shift, 2 Alt, 4 Ctrl).
enum class Modifier { kNone, kShift, kCtrl, kAlt };
Modifier ModifierFromParameter(int parameter);

// CSI params final: arrows, Home/End, F1-F4, Shift-Tab and the "~" keys.
std::optional<KeyPress> CsiKey(int first, int modifier_parameter, char final_byte,
                               const KeyDecoderOptions& options);
// SS3 final (with Konsole's modifier digit): F1-F4, arrows, keypad keys.
std::optional<KeyPress> Ss3Key(int modifier_parameter, char final_byte,
                               const KeyDecoderOptions& options);
// ESC followed by one byte: the Alt keys that have PC scan codes.
std::optional<KeyPress> AltKey(char byte);
// The Linux console's CSI [ A..E: F1..F5.
std::optional<KeyPress> LinuxConsoleFunctionKey(char final_byte);

}  // namespace pw::key_sequences
