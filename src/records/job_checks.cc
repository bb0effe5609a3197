#include "records/job_checks.h"

namespace pw {
namespace {

// Piece sizes past 42 are not looked at: they pass as they are.
constexpr int kCheckedPieces = 42;

// Negative sizes (possible only from a file) count as neither zero nor
// positive.
bool HalfZero(double a, double b) { return (a == 0 && b > 0) || (a > 0 && b == 0); }

}  // namespace

bool CheckJobInput(const JobData& job, MessageSink& messages) {
  bool result = true;
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    if (HalfZero(job.SheetHeight(k), job.SheetLength(k))) {
      messages.Display_Message(MessageKind::kErrorNotice,
                               "Invalid Sheet Size. Look for a zero value, i.e., ??.? x 0.00");
      result = false;
    }
  }
  for (int i = 1; i <= kCheckedPieces; ++i) {
    if (HalfZero(job.PieceLength(i), job.PieceHeight(i))) {
      messages.Display_Message(MessageKind::kErrorNotice,
                               "Data input error, a length must have a non zero height");
      result = false;
      break;
    }
  }
  return result;
}

}  // namespace pw
