#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view kSaveChangesQuestion = "Save data changes to disk? ";

// Asks whether to save a settings screen's changes. On "Y" save runs; a save
// that fails is reported with the reason and the changes stay in memory. On
// any other answer reload reads the file back, which undoes the changes.
// The notice after the reason why a settings file could not be saved.
std::string SettingsNotSavedText(std::string_view file_name);

void AskToSaveSettings(std::string_view file_name, const std::function<int()>& save,
                       const std::function<void()>& reload);

// A screen whose settings lie in several files saves them in turn; the first
// that fails stops the others and is the one the notice names.
struct SettingsFileSave {
  std::string_view file_name;
  std::function<int()> save;
};
void AskToSaveSettings(std::initializer_list<SettingsFileSave> saves,
                       const std::function<void()>& reload);

}  // namespace pw
