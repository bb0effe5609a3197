/*
 * Copies fixed-size records between memory and their files as raw bytes, without parsing. The
 * forms without a path use the standard file names, the others take a path, and both end in
 * LoadRecord or SaveRecord, which take the byte count N from the record's type. The loaders report
 * nothing, so a caller that wants defaults must set them in the record before loading; the savers
 * return the result of the write.
 */
#include "records/settings_files.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/file_system.h"

namespace pw {
namespace {

template <std::size_t N>
void LoadRecord(ByteImage<N>& record, std::string_view path) {
  std::vector<std::uint8_t> bytes;
  // The bytes go to a buffer first and are copied only when all N are there, so a short file
  // cannot leave a record half new and half old.
  if (ReadFileBytes(path, bytes, N) != 0 || bytes.size() < N) return;
  std::copy_n(bytes.begin(), N, record.Bytes().begin());
}

template <std::size_t N>
int SaveRecord(const ByteImage<N>& record, std::string_view path) {
  return SafeWriteFile(path, record.Bytes());
}

}  // namespace

void LoadCompanyInfo(CompanyInfo& company) { LoadRecord(company, kCompanyInfoFile); }
void LoadOperationParameters(OperationParameters& operation) {
  LoadRecord(operation, kOperationParametersFile);
}
void LoadLabelSetup(LabelSetup& label_setup) { LoadRecord(label_setup, kLabelSetupFile); }
void LoadCompanyInfo(CompanyInfo& company, std::string_view path) { LoadRecord(company, path); }
void LoadOperationParameters(OperationParameters& operation, std::string_view path) {
  LoadRecord(operation, path);
}
void LoadLabelSetup(LabelSetup& label_setup, std::string_view path) {
  LoadRecord(label_setup, path);
}

int SaveCompanyInfo(const CompanyInfo& company) {
  return SaveRecord(company, kCompanyInfoSaveName);
}
int SaveOperationParameters(const OperationParameters& operation) {
  return SaveRecord(operation, kOperationParametersSaveName);
}
int SaveLabelSetup(const LabelSetup& label_setup) {
  return SaveRecord(label_setup, kLabelSetupSaveName);
}
int SaveCompanyInfo(const CompanyInfo& company, std::string_view path) {
  return SaveRecord(company, path);
}
int SaveOperationParameters(const OperationParameters& operation, std::string_view path) {
  return SaveRecord(operation, path);
}
int SaveLabelSetup(const LabelSetup& label_setup, std::string_view path) {
  return SaveRecord(label_setup, path);
}

void LoadLayoutSearchChoice(LayoutSearchChoice& search, std::string_view path) {
  LoadRecord(search, path);
}

}  // namespace pw
