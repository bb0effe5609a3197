/*
 * Defines the program's records as fixed-size byte images whose accessors read and write each
 * field at a literal offset. The bytes are the only copy of a value: getters decode them on each
 * call and setters encode into them, so loading or saving a record is a plain copy of its image.
 * The offsets are therefore the file format, and moving one makes existing files read wrongly.
 * Numbered elements count from 1 and pass through Element on their way to an offset.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_image.h"

namespace pw {

// Name and address block shared by the customer and the user's own company.
template <std::size_t N>
class AddressRecord : public ByteImage<N> {
 public:
  // Each text field takes one byte more than its longest text, so 33 characters at 0 put the next
  // field at 34. The last one, 12 characters at 137, ends the block at 150.
  std::string Name1() const { return this->StringAt(0, 33); }
  std::string Name2() const { return this->StringAt(34, 33); }
  std::string Name3() const { return this->StringAt(68, 33); }
  std::string City() const { return this->StringAt(102, 25); }
  std::string State() const { return this->StringAt(128, 2); }
  std::string Zip() const { return this->StringAt(131, 5); }
  std::string Phone() const { return this->StringAt(137, 12); }
  // The setters repeat the offsets and lengths of the getters above; a pair that disagrees would
  // write into a neighbouring field.
  void SetName1(std::string_view v) { this->SetStringAt(0, 33, v); }
  void SetName2(std::string_view v) { this->SetStringAt(34, 33, v); }
  void SetName3(std::string_view v) { this->SetStringAt(68, 33, v); }
  void SetCity(std::string_view v) { this->SetStringAt(102, 25, v); }
  void SetState(std::string_view v) { this->SetStringAt(128, 2, v); }
  void SetZip(std::string_view v) { this->SetStringAt(131, 5, v); }
  void SetPhone(std::string_view v) { this->SetStringAt(137, 12, v); }
};

// The job's own fields begin at 150, where the shared address block ends, and fill the record
// exactly: 16 bytes, then 7, then 7 more reach 180.
class CustomerInfo : public AddressRecord<180> {
 public:
  std::string JobName() const { return StringAt(150, 15); }
  std::string JobDueDate() const { return StringAt(166, 6); }
  std::string PaymentDueDate() const { return StringAt(173, 6); }
  void SetJobName(std::string_view v) { SetStringAt(150, 15, v); }
  void SetJobDueDate(std::string_view v) { SetStringAt(166, 6, v); }
  void SetPaymentDueDate(std::string_view v) { SetStringAt(173, 6, v); }
};

// The address block alone fills the 150 bytes, so there is no room for a further field without
// changing the file's size.
class CompanyInfo : public AddressRecord<150> {};

// JobData hands the cost basis out as a plain number, so a file can supply a value that is neither
// of these.
enum class CostBasisCode : std::int16_t { kActualArea = 0, kSheets = 1 };

// Keeps each property in an array of its own instead of one block per size, so a single piece is
// spread over four places. The arrays follow each other without gaps: 49 descriptions of 21 bytes
// run from 98 to 1127, lengths to 1421, heights to 1715 and quantities to 1813.
class JobData : public ByteImage<1813> {
 public:
  static constexpr int kSheetSizes = 6;
  static constexpr int kPieceSizes = 49;
  static constexpr int kDescriptionLength = 20;

  // Reals take 6 bytes each, so size 3 has its length at 12 and its height at 48.
  double SheetLength(int k) const { return RealAt(0 + 6 * Element(k, kSheetSizes)); }
  double SheetHeight(int k) const { return RealAt(36 + 6 * Element(k, kSheetSizes)); }
  double SawKerf() const { return RealAt(72); }
  double MaterialCost() const { return RealAt(78); }
  std::int16_t SheetQuantity(int k) const { return Int16At(84 + 2 * Element(k, kSheetSizes)); }
  std::int16_t CostBasis() const { return Int16At(96); }
  // The step is 21 for 20 characters, so the description of piece 3 starts at 98 + 42 = 140.
  std::string PieceDescription(int i) const {
    return StringAt(98 + 21 * Element(i, kPieceSizes), kDescriptionLength);
  }
  double PieceLength(int i) const { return RealAt(1127 + 6 * Element(i, kPieceSizes)); }
  double PieceHeight(int i) const { return RealAt(1421 + 6 * Element(i, kPieceSizes)); }
  std::int16_t PieceQuantity(int i) const { return Int16At(1715 + 2 * Element(i, kPieceSizes)); }

  // A double has 8 bytes and the stored form 6, so a value read back may differ slightly from the
  // one set. Compare stored values with stored values.
  void SetSheetLength(int k, double v) { SetRealAt(0 + 6 * Element(k, kSheetSizes), v); }
  void SetSheetHeight(int k, double v) { SetRealAt(36 + 6 * Element(k, kSheetSizes), v); }
  void SetSawKerf(double v) { SetRealAt(72, v); }
  void SetMaterialCost(double v) { SetRealAt(78, v); }
  void SetSheetQuantity(int k, std::int16_t v) { SetInt16At(84 + 2 * Element(k, kSheetSizes), v); }
  void SetCostBasis(std::int16_t v) { SetInt16At(96, v); }
  void SetPieceDescription(int i, std::string_view v) {
    SetStringAt(98 + 21 * Element(i, kPieceSizes), kDescriptionLength, v);
  }
  void SetPieceLength(int i, double v) { SetRealAt(1127 + 6 * Element(i, kPieceSizes), v); }
  void SetPieceHeight(int i, double v) { SetRealAt(1421 + 6 * Element(i, kPieceSizes), v); }
  void SetPieceQuantity(int i, std::int16_t v) { SetInt16At(1715 + 2 * Element(i, kPieceSizes), v); }

  // Swaps every field of piece sizes i and j byte for byte (the part sizes
  // screen reorders pieces by area this way).
  void SwapPieces(int i, int j);
};

// Stored as a plain number for each note, and MessagePlacement returns it without checking that it
// is one of these.
enum class NotePlacement : std::int16_t { kCoverPage = 0, kLayoutPages = 1, kBoth = 2 };

// Ten texts of 59 bytes each come first, up to 590, followed by ten 2-byte placements up to 610.
// Text j and placement j belong together only by their number.
class MessageSet : public ByteImage<610> {
 public:
  static constexpr int kNotes = 10;
  static constexpr int kNoteLength = 58;

  std::string MessageText(int j) const { return StringAt(59 * Element(j, kNotes), kNoteLength); }
  std::int16_t MessagePlacement(int j) const { return Int16At(590 + 2 * Element(j, kNotes)); }
  void SetMessageText(int j, std::string_view v) { SetStringAt(59 * Element(j, kNotes), kNoteLength, v); }
  void SetMessagePlacement(int j, std::int16_t v) { SetInt16At(590 + 2 * Element(j, kNotes), v); }
};

// Fields are packed without padding, so numbers may lie at odd offsets: the flag at 8 is followed
// directly by a 6-byte real at 9 and the next flag at 15. The last real starts at 21 and ends the
// record at 27.
class OperationParameters : public ByteImage<27> {
 public:
  bool OneLayoutPerPage() const { return BoolAt(0); }
  bool PrintCoverReport() const { return BoolAt(1); }
  bool PrintSummary() const { return BoolAt(2); }
  std::int16_t PrinterMode() const { return Int16At(3); }
  std::int16_t NumberFormat() const { return Int16At(5); }
  bool CrossHatch() const { return BoolAt(7); }
  bool ShowIntermediate() const { return BoolAt(8); }
  double SquareAdjust() const { return RealAt(9); }
  bool PauseAfterSheet() const { return BoolAt(15); }
  bool FixedOrientation() const { return BoolAt(16); }
  std::int16_t SizeVariation() const { return Int16At(17); }
  std::int16_t Iterations() const { return Int16At(19); }
  double EfficiencyTarget() const { return RealAt(21); }

  void SetOneLayoutPerPage(bool v) { SetBoolAt(0, v); }
  void SetPrintCoverReport(bool v) { SetBoolAt(1, v); }
  void SetPrintSummary(bool v) { SetBoolAt(2, v); }
  void SetPrinterMode(std::int16_t v) { SetInt16At(3, v); }
  void SetNumberFormat(std::int16_t v) { SetInt16At(5, v); }
  void SetCrossHatch(bool v) { SetBoolAt(7, v); }
  void SetShowIntermediate(bool v) { SetBoolAt(8, v); }
  void SetSquareAdjust(double v) { SetRealAt(9, v); }
  void SetPauseAfterSheet(bool v) { SetBoolAt(15, v); }
  void SetFixedOrientation(bool v) { SetBoolAt(16, v); }
  void SetSizeVariation(std::int16_t v) { SetInt16At(17, v); }
  void SetIterations(std::int16_t v) { SetInt16At(19, v); }
  void SetEfficiencyTarget(double v) { SetRealAt(21, v); }
};

// One stored label format: the six values in the order the record keeps them.
struct LabelFormat {
  std::int16_t first_label_spaces = 0;
  std::int16_t label_spacing = 0;
  std::int16_t labels_across = 0;
  std::int16_t lines_between = 0;
  std::int16_t label_height = 0;
  std::int16_t chars_per_line = 0;
  // Compares all six values; a field added to the struct joins the comparison by itself, but
  // FormatAt and SetFormatAt have to be extended by hand.
  friend bool operator==(const LabelFormat&, const LabelFormat&) = default;
};

// Holds one format in use and four stored ones, all in the same 12-byte shape. The one in use lies
// at 3 to 14, the stored ones at 15 to 62, and the number of the last stored setup at 63. Changing
// the format in use leaves the stored ones as they are.
class LabelSetup : public ByteImage<65> {
 public:
  static constexpr int kSetups = 4;

  std::int16_t SelectedSetup() const { return Int16At(0); }
  std::uint8_t PrintSample() const { return ByteAt(2); }
  std::int16_t FirstLabelSpaces() const { return Int16At(3); }
  std::int16_t LabelSpacing() const { return Int16At(5); }
  std::int16_t LabelsAcross() const { return Int16At(7); }
  std::int16_t LinesBetween() const { return Int16At(9); }
  std::int16_t LabelHeight() const { return Int16At(11); }
  std::int16_t CharsPerLine() const { return Int16At(13); }
  std::int16_t LastStoredSetup() const { return Int16At(63); }

  void SetSelectedSetup(std::int16_t v) { SetInt16At(0, v); }
  void SetPrintSample(std::uint8_t v) { SetByteAt(2, v); }
  void SetFirstLabelSpaces(std::int16_t v) { SetInt16At(3, v); }
  void SetLabelSpacing(std::int16_t v) { SetInt16At(5, v); }
  void SetLabelsAcross(std::int16_t v) { SetInt16At(7, v); }
  void SetLinesBetween(std::int16_t v) { SetInt16At(9, v); }
  void SetLabelHeight(std::int16_t v) { SetInt16At(11, v); }
  void SetCharsPerLine(std::int16_t v) { SetInt16At(13, v); }
  void SetLastStoredSetup(std::int16_t v) { SetInt16At(63, v); }

  // The format in use (offsets 3..14) and the four stored ones (0-based k).
  LabelFormat Current() const { return FormatAt(3); }
  void SetCurrent(const LabelFormat& f) { SetFormatAt(3, f); }
  // Element counts from 1 while k counts from 0, hence k + 1. Setup(2) is read at 15 + 24 = 39.
  LabelFormat Setup(int k) const { return FormatAt(15 + 12 * Element(k + 1, kSetups)); }
  void SetSetup(int k, const LabelFormat& f) { SetFormatAt(15 + 12 * Element(k + 1, kSetups), f); }

 private:
  LabelFormat FormatAt(std::size_t off) const;
  void SetFormatAt(std::size_t off, const LabelFormat& f);
};

// One sheet's placements as five parallel arrays of 200: piece numbers in the first 400 bytes,
// then four arrays of 1200 bytes for the edges, ending at 5200. Slot 2 has its number at byte 2
// and its right edge at 406.
class PlacementRecord : public ByteImage<5200> {
 public:
  static constexpr int kSlots = 200;

  // Zero marks the end of the used slots, so slots must be filled from 1 upwards without a gap for
  // UsedSlots to count them.
  std::int16_t PieceNo(int n) const { return Int16At(2 * Element(n, kSlots)); }
  double RightX(int n) const { return RealAt(400 + 6 * Element(n, kSlots)); }
  double LeftX(int n) const { return RealAt(1600 + 6 * Element(n, kSlots)); }
  double TopY(int n) const { return RealAt(2800 + 6 * Element(n, kSlots)); }
  double BottomY(int n) const { return RealAt(4000 + 6 * Element(n, kSlots)); }

  void SetPieceNo(int n, std::int16_t v) { SetInt16At(2 * Element(n, kSlots), v); }
  void SetRightX(int n, double v) { SetRealAt(400 + 6 * Element(n, kSlots), v); }
  void SetLeftX(int n, double v) { SetRealAt(1600 + 6 * Element(n, kSlots), v); }
  void SetTopY(int n, double v) { SetRealAt(2800 + 6 * Element(n, kSlots), v); }
  void SetBottomY(int n, double v) { SetRealAt(4000 + 6 * Element(n, kSlots), v); }

  // Number of used slots: the leading run of slots with a piece number.
  int UsedSlots() const;
};

}  // namespace pw
