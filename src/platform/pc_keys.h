#pragma once

#include <cstdint>

#include "platform/terminal.h"

// Scan codes of the PC keyboard's extended keys, as the BIOS delivers them
// with character 0.
namespace pw::pc_key {

constexpr std::uint8_t kF1 = 59;         // F1..F10: 59..68
constexpr std::uint8_t kShiftF1 = 84;    // 84..93
constexpr std::uint8_t kCtrlF1 = 94;     // 94..103
constexpr std::uint8_t kAltF1 = 104;     // 104..113
constexpr std::uint8_t kF11 = 133;       // F12 134; Shift 135/136, Ctrl 137/138, Alt 139/140
constexpr std::uint8_t kHome = 71;
constexpr std::uint8_t kUp = 72;
constexpr std::uint8_t kPageUp = 73;
constexpr std::uint8_t kLeft = 75;
constexpr std::uint8_t kRight = 77;
constexpr std::uint8_t kEnd = 79;
constexpr std::uint8_t kDown = 80;
constexpr std::uint8_t kPageDown = 81;
constexpr std::uint8_t kInsert = 82;
constexpr std::uint8_t kDelete = 83;
constexpr std::uint8_t kCtrlLeft = 115;
constexpr std::uint8_t kCtrlRight = 116;
constexpr std::uint8_t kCtrlHome = 119;
constexpr std::uint8_t kCtrlEnd = 117;
constexpr std::uint8_t kShiftTab = 15;
constexpr std::uint8_t kAltM = 50;
// The scan codes that tell the numeric pad's grey minus and plus from the
// main keyboard's.
constexpr std::uint8_t kGreyMinus = 74;
constexpr std::uint8_t kGreyPlus = 78;
// Ctrl-2 gives character 0 with this scan code.
constexpr std::uint8_t kCtrl2 = 3;

// What a key the PC keyboard has no code for (a typed character outside the
// code page, an unknown sequence) is delivered as: an extended key whose scan
// code lies beyond every table, so the command reader makes it command 0 and
// the editors ignore it.
constexpr KeyPress kIllegalKey{0, 255};

}  // namespace pw::pc_key
