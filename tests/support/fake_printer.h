#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

namespace pw {

// A printer for tests: keeps every byte it is sent, answers the status
// requests from a queue (ready once the queue is empty) and can be told to
// stop taking text after a number of bytes.
class FakePrinter : public PrinterPort {
 public:
  static constexpr std::uint8_t kReady = kPrinterSelected | kPrinterNotBusy;

  std::uint8_t Status() override {
    ++status_requests;
    if (statuses.empty()) return kReady;
    const std::uint8_t s = statuses.front();
    statuses.pop_front();
    return s;
  }

  bool Send(std::string_view bytes) override {
    ++sends;
    if (received.size() + bytes.size() > accept_limit) {
      received.append(bytes.substr(0, accept_limit - received.size()));
      return false;
    }
    received.append(bytes);
    return true;
  }

  // Where each printout ended: the number of bytes received by then.
  bool EndPrintout() override {
    printout_ends.push_back(received.size());
    return end_accepted;
  }

  bool PrintoutStopped() const override { return reader_gone && received.size() >= accept_limit; }
  std::string LastError() const override { return reader_gone ? "nobody is reading" : "paper jam"; }

  std::deque<std::uint8_t> statuses;
  std::size_t accept_limit = static_cast<std::size_t>(-1);
  std::string received;
  int status_requests = 0;
  int sends = 0;
  std::vector<std::size_t> printout_ends;
  bool end_accepted = true;  // false: the end finds the printout not taken whole
  bool reader_gone = false;  // what stops at accept_limit is a pipe's reader leaving
};

}  // namespace pw
