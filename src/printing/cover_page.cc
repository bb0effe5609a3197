/*
 * Prints the cover of the job report as fixed-width text, one line at a time to the LineWriter.
 * PrintCover sets the order and prints the title, dates and times itself; the helpers print the
 * addresses, stock, pieces and notes from the records. Columns line up only through counted blanks
 * and field widths, so a heading and the rows under it must be changed together.
 */
#include "printing/cover_page.h"

#include <string>

#include "printing/print_fields.h"
#include "records/format.h"

namespace pw {

namespace {

// Where the company column starts: after 46 characters.
constexpr std::size_t kRightColumn = 46;

// Centres on 80 columns: "PANELWISE" has 9 characters, which leaves 71, so (71 + 1) / 2 = 36
// blanks go in front.
std::string Centred(const std::string& text) {
  const int room = 80 - static_cast<int>(text.size());
  return Blanks((room + 1) / 2) + text;  // a half blank goes up
}

std::string SideBySide(std::string left, const std::string& right) {
  PadTo(left, kRightColumn);
  return left + right;
}

// Characters from..to (1-based) of text, as far as it has them.
std::string Chars(const std::string& text, std::size_t from, std::size_t to) {
  // substr throws when the start lies beyond the end, so a short or empty field is caught here; a
  // range that merely runs past the end is cut by substr itself.
  if (from > text.size()) return {};
  return text.substr(from - 1, to - from + 1);
}

// "1234567890" becomes "123-456-7890". The dashes are printed even if digits are missing, so an
// empty number gives "--".
std::string PhoneText(const std::string& phone) {
  return Chars(phone, 1, 3) + "-" + Chars(phone, 4, 6) + "-" + Chars(phone, 7, 10);
}

// "010203" becomes "01/02/03", and an empty date prints as "//".
std::string DateText(const std::string& mmddyy) {
  return Chars(mmddyy, 1, 2) + "/" + Chars(mmddyy, 3, 4) + "/" + Chars(mmddyy, 5, 6);
}

// A template, because customer and company are separate types that offer the same three accessors.
template <typename Address>
std::string CityLine(const Address& a) {
  return a.City() + "  " + a.State() + "  " + a.Zip();
}

// One blank and 78 dashes make 79 characters, one short of the 80 that Centred assumes.
std::string Separator() { return " " + std::string(78, '-'); }

void PrintAddresses(LineWriter& out, const CompanyInfo& company, const CustomerInfo& customer) {
  out.Line(SideBySide(customer.Name1(), company.Name1()));
  out.Line(SideBySide(customer.Name2(), company.Name2()));
  out.Line(SideBySide(customer.Name3(), company.Name3()));
  out.Line(SideBySide(CityLine(customer), CityLine(company) + " "));
  out.Line(SideBySide(PhoneText(customer.Phone()), PhoneText(company.Phone())));
}

void PrintStock(LineWriter& out, const JobData& job) {
  out.Line(" ");
  out.Line(Centred("User Input - Sheet Size Information"));
  out.Line(" ");
  out.Line("                     Sheet Length x Sheet Height   Quantity");
  for (int k = 1; k <= JobData::kSheetSizes; ++k) {
    // Sizes without a quantity are left out; the heading above is printed even if none remain.
    if (job.SheetQuantity(k) <= 0) continue;
    out.Line(Blanks(21) + FormatFixed(job.SheetLength(k), 8, 1) + Blanks(7) +
             FormatFixed(job.SheetHeight(k), 8, 1) + Blanks(9) + IntField(job.SheetQuantity(k), 2));
  }
  out.Line(" ");
  // Any code other than kActualArea is reported as "# Sheets Used".
  const bool by_sheets = job.CostBasis() != static_cast<std::int16_t>(CostBasisCode::kActualArea);
  out.Line("Saw Kerf = " + FormatFixed(job.SawKerf(), 6, 2) + ",     Material Cost = " +
           FormatFixed(job.MaterialCost(), 7, 4) + ",     Cost Basis = " +
           (by_sheets ? "# Sheets Used" : "Actual"));
}

void PrintPieces(LineWriter& out, const JobData& job, bool fractional) {
  out.Line(" ");
  out.Line(" ");
  out.Line(Centred("Piece Size Information"));
  out.Line("       Part  # |  Length |  Height  |Quantity|  Part  Description   ");
  for (int i = 1; i <= 48; ++i) {
    if (job.PieceQuantity(i) <= 0) continue;
    // The number is the piece's place in the job, not a running count: with only pieces 1 and 4 in
    // use, the list shows 1 and 4.
    std::string line = Blanks(10) + IntField(i, 2);
    if (fractional) {
      line += "   |" + FormatFraction(job.PieceLength(i)) + "|" + FormatFraction(job.PieceHeight(i)) + " |  ";
    } else {
      line += "   | " + FormatFixed(job.PieceLength(i), 7, 2) + " | " +
              FormatFixed(job.PieceHeight(i), 7, 2) + "  |  ";
    }
    out.Line(line + IntField(job.PieceQuantity(i), 2) + "    |  " + job.PieceDescription(i));
  }
}

void PrintCoverNotes(LineWriter& out, const MessageSet& messages) {
  out.Line(" ");
  out.Line(" ");
  out.Line(Separator());
  out.Line();
  out.Line(Centred("Manufacturing Notes"));
  out.Line();
  for (int j = 1; j <= MessageSet::kNotes; ++j) {
    // The stored number is compared with just the two placements that include the cover, so a note
    // with any other value is left out here, as is one without text.
    const auto placement = static_cast<NotePlacement>(messages.MessagePlacement(j));
    if ((placement == NotePlacement::kCoverPage || placement == NotePlacement::kBoth) &&
        !messages.MessageText(j).empty()) {
      out.Line(messages.MessageText(j));
    }
  }
}

}  // namespace

void PrintCover(LineWriter& out, const CompanyInfo& company, const CustomerInfo& customer,
                const JobData& job, const MessageSet& messages, bool fractional,
                const DateTime& now) {
  for (const char* title : {"PANELWISE", "Material Optimization System", "by", "Quorvex"}) {
    out.Line(Centred(title));
  }
  out.Line();
  // Month and day are not padded: 5 March prints as 3/5 and the year.
  out.Line(Blanks(27) + "Data Prepared on " + std::to_string(now.month) + "/" +
           std::to_string(now.day) + "/" + std::to_string(now.year));
  out.Line();
  PrintAddresses(out, company, customer);
  out.Line(" ");
  const std::string job_name = customer.JobName();
  // Without a job name the left side is empty, and the due date still starts in the company
  // column.
  out.Line(SideBySide(job_name.empty() ? "" : "Job Name =  " + job_name,
                      "Job Due on " + DateText(customer.JobDueDate())));
  out.Line(SideBySide(" ", "Payment due on " + DateText(customer.PaymentDueDate())));
  out.Line(Separator());
  PrintStock(out, job);
  PrintPieces(out, job, fractional);
  PrintCoverNotes(out, messages);
  out.Line(" ");
  out.Line(" ");
  out.Line(" ");
  out.Line(Separator());
  // Taken from the same now as the date above, and unpadded too: five past nine and three seconds
  // prints as 9:5:3.
  out.Line(Blanks(25) + "Job Starting Time " + std::to_string(now.hour) + ":" +
           std::to_string(now.minute) + ":" + std::to_string(now.second));
  out.Line(Separator());
  // Ends the page, so that whatever is printed next starts on a fresh one.
  out.FormFeed();
}

}  // namespace pw
