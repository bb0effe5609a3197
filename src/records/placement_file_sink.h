#pragma once

#include <string>
#include <string_view>

#include "records/placement_file.h"
#include "records/placement_sink.h"

namespace pw {

// The run's placement records written to a placement file (BF.lbl by
// default). The run itself does not look at the outcome; the first failure
// is kept so that the caller can report it once.
class PlacementFileSink final : public PlacementSink {
 public:
  explicit PlacementFileSink(std::string_view name = kPlacementFileName) : name_(name) {}

  int Create() override { return Keep(writer_.Create(name_)); }
  int Append(const PlacementRecord& record) override { return Keep(writer_.Append(record)); }
  int Close() override {
    const int code = Keep(writer_.Close());
    closed_ = true;
    return code;
  }

  // 0, or the DOS error code of the first operation that failed.
  int FirstError() const { return first_error_; }
  // Whether the run's placements took the file's place, whole.
  bool WrittenWhole() const { return closed_ && first_error_ == 0; }

 private:
  int Keep(int code) {
    if (code != 0 && first_error_ == 0) first_error_ = code;
    return code;
  }

  std::string name_;
  PlacementFileWriter writer_;
  int first_error_ = 0;
  bool closed_ = false;
};

}  // namespace pw
