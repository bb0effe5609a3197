#pragma once

#include <string_view>

#include "records/records.h"
#include "records/layout_search_choice.h"

namespace pw {

// The settings files of the current folder, one record each. The savers
// spell two of the names differently from the loaders; names are matched
// without regard to case, so each pair is one file.
inline constexpr std::string_view kCompanyInfoFile = "Co.set";
inline constexpr std::string_view kOperationParametersFile = "Op.set";
inline constexpr std::string_view kLabelSetupFile = "Labl.set";
inline constexpr std::string_view kCompanyInfoSaveName = "CO.set";
inline constexpr std::string_view kOperationParametersSaveName = "OP.set";
inline constexpr std::string_view kLabelSetupSaveName = "Labl.set";

// A file that is missing, unreadable or shorter than its record leaves the
// record as it was; nothing is shown. Bytes past the record are ignored.
void LoadCompanyInfo(CompanyInfo& company);
void LoadOperationParameters(OperationParameters& operation);
void LoadLabelSetup(LabelSetup& label_setup);
void LoadCompanyInfo(CompanyInfo& company, std::string_view path);
void LoadOperationParameters(OperationParameters& operation, std::string_view path);
void LoadLabelSetup(LabelSetup& label_setup, std::string_view path);
// The search choice an earlier copy of the program kept beside Op.set.
void LoadLayoutSearchChoice(LayoutSearchChoice& search,
                            std::string_view path = kLayoutSearchChoiceFile);

// Each replaces its file safely; returns 0 or the DOS error code.
int SaveCompanyInfo(const CompanyInfo& company);
int SaveOperationParameters(const OperationParameters& operation);
int SaveLabelSetup(const LabelSetup& label_setup);
int SaveCompanyInfo(const CompanyInfo& company, std::string_view path);
int SaveOperationParameters(const OperationParameters& operation, std::string_view path);
int SaveLabelSetup(const LabelSetup& label_setup, std::string_view path);

}  // namespace pw
