#include "toolkit/entry/file_select.h"

#include <algorithm>
#include <vector>

#include "platform/folder_listing.h"
#include "toolkit/display/cells.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/io_error.h"
#include "toolkit/display/list_menu.h"
#include "toolkit/display/toolkit_state.h"
#include "toolkit/entry/file_select_path.h"

namespace pw {
namespace {

constexpr const char* kParentEntry = "../";
// Longer names are cut on the screen only, so the box stays within the screen.
constexpr std::size_t kLongestShownName = 74;

struct FileList {
  std::vector<std::string> entries;  // upper case, folders ending in '/'
  std::string footer;
};

bool IsFolderEntry(const std::string& entry) { return !entry.empty() && entry.back() == '/'; }

// Byte order, except that the parent entry always leads.
bool ListOrder(const std::string& a, const std::string& b) {
  if (a == kParentEntry || b == kParentEntry) return a == kParentEntry && b != kParentEntry;
  return a < b;
}

int ReadList(const std::string& path, FileList& list) {
  std::vector<FolderEntry> found;
  bool more = false;
  const int code = ListFolder(Folder_Part(path, false), Last_Name(path), kMaxFileListEntries, found, more);
  list.entries.clear();
  list.footer = more ? "Too Many Files" : "";
  if (code != 0) return code;
  for (const FolderEntry& entry : found) {
    list.entries.push_back(Upper_Case_Text(entry.name) + (entry.is_folder ? "/" : ""));
  }
  return 0;
}

// The list shows and the user picks; the chosen entry number, 0 for none.
int ChooseEntry(const FileList& list, const std::string& path, MenuRequest& request, bool first_pass) {
  std::vector<std::string> shown;
  for (const std::string& entry : list.entries) shown.push_back(entry.substr(0, kLongestShownName));
  if (shown.empty()) shown.push_back("No Files");
  request.items = shown;
  request.item_count = static_cast<int>(shown.size());
  request.top_title = Shorten_Path(path, 50);
  request.bottom_title = list.footer;
  if (first_pass) request.row = request.column = 0;
  RunMenu(request);
  Toolkit& tk = Tk();
  if (list.entries.empty() && tk.current_command == cmd::kSelect) tk.current_command = cmd::kExit;
  request.items = {};
  if (tk.current_command != cmd::kSelect) return 0;
  return std::clamp(request.selection, 1, static_cast<int>(list.entries.size()));
}

MenuRequest FileMenu() {
  MenuRequest request;
  request.rows = 9;
  request.columns = 4;
  request.look.minimum_width = 13;
  request.look.hot_key_mode = HotKeyMode::kLetterSearch;
  request.centre = true;
  request.frame_style = 1;
  request.look.frame_colour = PaletteColour(pal::kFileListFrame);
  request.look.item_colour = PaletteColour(pal::kFileListItem);
  request.look.highlight_colour = PaletteColour(pal::kFileListHighlight);
  request.look.top_title_colour = PaletteColour(pal::kFileListTitle);
  request.look.bottom_title_colour = PaletteColour(pal::kFileListTitle);
  request.look.help_line_mode = HelpLineMode::kNone;
  return request;
}

// Walks the folders until a file is chosen or the list is left; the chosen
// entry, or empty.
std::string Browse(std::string& path, bool& error) {
  Toolkit& tk = Tk();
  MenuRequest request = FileMenu();
  FileList list;
  int selected = 0;
  bool rescan = true;
  bool first_pass = true;
  tk.current_command = cmd::kNone;
  for (;;) {
    if (rescan) {
      if (const int code = ReadList(path, list)) {
        ShowIOError(code);
        error = true;
        return "";
      }
      if (list.entries.size() == 1 && IsFolderEntry(list.entries[0]) && list.entries[0] != kParentEntry &&
          path.back() != '.' && Last_Name(path).find_first_of("*?") == std::string_view::npos) {
        // The path named a folder: list what is in it.
        path = Folder_Part(path, false) + list.entries[0] + "*.*";
        continue;
      }
      std::sort(list.entries.begin(), list.entries.end(), ListOrder);
      rescan = false;
    }
    request.selection = std::max(selected, 1);
    request.first_shown = 0;
    const int e = ChooseEntry(list, path, request, first_pass);
    first_pass = false;
    if (e == 0) return "";
    const std::string& entry = list.entries[static_cast<std::size_t>(e - 1)];
    const bool parent = entry == kParentEntry;
    path = Folder_Part(path, parent);
    if (!IsFolderEntry(entry)) return entry;
    path += (parent ? std::string() : entry) + "*.*";
    selected = 0;
    rescan = true;
  }
}

}  // namespace

void Select_File(bool restore, std::string& path, std::string& chosen, bool& error) {
  Toolkit& tk = Tk();
  const ScreenBytes saved = SaveScreen();
  const CursorShape shape = tk.cursor_shape;
  SetCursorShape(CursorShape::kHidden);
  error = false;
  chosen.clear();

  std::string absolute;
  if (const int code = Absolute_Path(path, absolute)) {
    ShowIOError(code);
    error = true;
  } else {
    path = With_List_Pattern(Upper_Case_Text(absolute));
    chosen = Browse(path, error);
  }

  SetCursorShape(shape);
  if (restore) RestoreScreen(saved);
}

}  // namespace pw
