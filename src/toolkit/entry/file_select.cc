#include "toolkit/entry/file_select.h"

#include <algorithm>
#include <cstdint>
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

struct ListEntry {
  std::string name;       // upper case, as the list shows it; folders end in '/'
  std::string disk_name;  // as spelled on disk, for the list's title
};

struct FileList {
  std::vector<ListEntry> entries;
  std::string footer;
};

bool IsFolderEntry(const std::string& entry) { return !entry.empty() && entry.back() == '/'; }

// Byte order, except that the parent entry always leads.
bool ListOrder(const ListEntry& a, const ListEntry& b) {
  if (a.name == kParentEntry || b.name == kParentEntry) return a.name == kParentEntry && b.name != kParentEntry;
  return a.name < b.name;
}

// Folders and "../" before names, so that the user can always walk on; among
// each the list's own order.
bool KeepOrder(const ListEntry& a, const ListEntry& b) {
  if (IsFolderEntry(a.name) != IsFolderEntry(b.name)) return IsFolderEntry(a.name);
  return ListOrder(a, b);
}

// Room for the title on the list's top edge, which a longer title would
// leave blank: the list is as wide as its columns of items, each at least
// the menu's minimum wide with a blank either side, and the frame.
int TitleRoom(const std::vector<std::string>& shown, const MenuRequest& request) {
  int widest = request.look.minimum_width;
  for (const std::string& item : shown) widest = std::max(widest, static_cast<int>(item.size()));
  const int columns = std::min(request.columns, static_cast<int>(shown.size()));
  return columns * (widest + 2) - 2;
}

int ReadList(const std::string& path, FileList& list) {
  std::vector<FolderEntry> found;
  bool more = false;
  const int code = ListFolder(Folder_Part(path, false), Last_Name(path), SIZE_MAX, found, more);
  list.entries.clear();
  list.footer.clear();
  if (code != 0) return code;
  for (const FolderEntry& entry : found) {
    const std::string ending = entry.is_folder ? "/" : "";
    list.entries.push_back({Upper_Case_Text(entry.name) + ending, entry.name + ending});
  }
  // The folder gives its names in no particular order: what a full list
  // leaves out is its end.
  if (list.entries.size() > kMaxFileListEntries) {
    std::sort(list.entries.begin(), list.entries.end(), KeepOrder);
    list.entries.resize(kMaxFileListEntries);
    list.footer = "Too Many Files";
  }
  return 0;
}

// The list shows and the user picks; the chosen entry number, 0 for none.
int ChooseEntry(const FileList& list, const std::string& title, MenuRequest& request, bool first_pass) {
  std::vector<std::string> shown;
  for (const ListEntry& entry : list.entries) shown.push_back(entry.name.substr(0, kLongestShownName));
  if (shown.empty()) shown.push_back("No Files");
  request.items = shown;
  request.item_count = static_cast<int>(shown.size());
  request.top_title = Shorten_Path(title, std::min(50, TitleRoom(shown, request)));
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
// entry, or empty. The title follows the path in the case of the names on disk.
std::string Browse(std::string& path, std::string& title, bool& error) {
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
      const ListEntry* only = list.entries.size() == 1 ? &list.entries[0] : nullptr;
      if (only != nullptr && IsFolderEntry(only->name) && only->name != kParentEntry && path.back() != '.' &&
          Last_Name(path).find_first_of("*?") == std::string_view::npos) {
        // The path named a folder: list what is in it.
        path = Folder_Part(path, false) + only->name + "*.*";
        title = Folder_Part(title, false) + only->disk_name + "*.*";
        continue;
      }
      std::sort(list.entries.begin(), list.entries.end(), ListOrder);
      rescan = false;
    }
    request.selection = std::max(selected, 1);
    request.first_shown = 0;
    const int e = ChooseEntry(list, title, request, first_pass);
    first_pass = false;
    if (e == 0) return "";
    const ListEntry& entry = list.entries[static_cast<std::size_t>(e - 1)];
    const bool parent = entry.name == kParentEntry;
    path = Folder_Part(path, parent);
    title = Folder_Part(title, parent);
    if (!IsFolderEntry(entry.name)) return entry.name;
    path += (parent ? std::string() : entry.name) + "*.*";
    title += (parent ? std::string() : entry.disk_name) + "*.*";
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
    std::string title = With_List_Pattern(absolute);
    path = With_List_Pattern(Upper_Case_Text(absolute));
    chosen = Browse(path, title, error);
  }

  SetCursorShape(shape);
  if (restore) RestoreScreen(saved);
}

}  // namespace pw
