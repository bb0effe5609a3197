#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/printer.h"

namespace pw {

// The printer set-up sent around a printout of a form, and the state of the
// printout under way. One instance serves the program.
struct Print_Settings_Record {
  PrinterPort* printer = nullptr;  // nullptr: no printer answers (time-out)
  std::uint8_t printer_port = 0;   // parallel port number - 1
  // Sent before each printout; "F" and a file name: that file, once a run.
  std::string printer_initialisation;
  bool initialisation_sent = false;
  std::string form_feed_text = "\f";
  std::array<std::string, 8> effect_on_codes;
  std::array<std::string, 8> effect_off_codes;
  std::array<std::uint8_t, 256> attribute_effects{};  // effects 0..7 of each attribute
  std::string graphics_prefix;
  std::string graphics_suffix;
  std::array<std::uint8_t, 256> translation = Default_Printer_Translation();
  bool show_sending_notice = true;
  bool ask_form_feed = true;
  bool form_feed = true;
  bool print_allowed = true;  // the printable flag a loaded form starts with
  std::string destination_file_name;
  bool abort_printing = false;

  // The file-name prompt of the entry layer, installed at start-up: without
  // it a printout can only go to the printer.
  std::function<bool(std::string& name)> ask_destination_file;

  // Printer characters for the line-drawing characters; blank for the rest
  // outside 32..126.
  static std::array<std::uint8_t, 256> Default_Printer_Translation();
};

Print_Settings_Record& Print_Settings();

// Puts every setting back to its default (the printer and the hooks too).
void Reset_Print_Settings();

}  // namespace pw
