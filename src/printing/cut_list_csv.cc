/*
 * Writes the cuts of drawn patterns as CSV text, repeating the pattern's own fields on each cut's
 * line.
 */
#include "printing/cut_list_csv.h"

#include "numbers/real48_text.h"
#include "printing/cut_list_text.h"

namespace pw {

std::string CutListCsv(const std::vector<DrawnPattern>& patterns) {
  std::string csv = std::string(kCutListCsvHeader) + "\n";
  for (const DrawnPattern& p : patterns) {
    const std::string pattern = std::to_string(p.SheetNo) + "," + Real48Text(p.SheetLength) + "," +
                                Real48Text(p.SheetHeight) + ",";
    for (const SawCut& c : p.Cuts.Cuts) {
      // The order of fields must match kCutListCsvHeader. The sheet count includes the first
      // sheet, so 2 extra sheets give 3.
      csv += pattern + std::to_string(c.Number) + "," + std::to_string(c.Stage) + "," +
             static_cast<char>(c.Axis) + "," + Real48Text(c.At) + "," + Real48Text(c.From) + "," +
             Real48Text(c.To) + "," + std::to_string(p.ExtraSheets + 1) + "," + c.Part + "," +
             CutDirectionText(c) + "," + Real48Text(c.Fence) + "," + Real48Text(c.To - c.From) +
             "\n";
    }
  }
  return csv;
}

}  // namespace pw
