/*
 * Puts one message on the status line or in a one-line framed box, and collects the answer where
 * one is expected. Display_Message hides the cursor and splits by kind; both paths run the text
 * through LengthCheck and then PrepareText, which turns toggles into colour switches and notes
 * where highlighted parts lie. Box kinds save the screen lines, draw, wait and restore. Input,
 * palette and answer keys live in the shared Toolkit state, so choice kinds need answer_keys
 * filled before the call.
 */
#include "toolkit/display/message_box.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "toolkit/display/cells.h"
#include "toolkit/display/coded_text.h"
#include "toolkit/display/commands.h"
#include "toolkit/display/frame_box.h"
#include "toolkit/display/toolkit_state.h"

namespace pw {

namespace {

struct KindLook {
  const char* title;
  int style;
  int frame_colour, text_colour, title_colour, highlight_colour;  // palette numbers
  bool esc_closes;
};

// The kind's number is the index into kLooks, so the rows must stay in the order of MessageKind.
const KindLook& Look(MessageKind kind) {
  using namespace pal;
  static const KindLook kLooks[] = {
      {"", 0, 0, kStatusNormal, 0, kStatusHighlight, false},
      {"", 1, kTimedNoticeFrame, kTimedNoticeText, kTimedNoticeFrame, kTimedNoticeFrame, false},
      {"Verify", 1, kVerifyFrame, kVerifyText, kVerifyTitle, kVerifyHighlight, false},
      {"Verify", 1, kVerifyFrame, kVerifyText, kVerifyTitle, kVerifyHighlight, true},
      {"Notice", 2, kNoticeFrame, kNoticeText, kNoticeTitle, kNoticeHighlight, true},
      {"Select", 2, kSelectFrame, kSelectText, kSelectTitle, kSelectHighlight, false},
      {"Select", 2, kSelectFrame, kSelectText, kSelectTitle, kSelectHighlight, true},
  };
  return kLooks[static_cast<int>(kind)];
}

// The toggles around Y, N and ESC mark what can be clicked. Y comes before N to match "YN" in
// WaitForAnswer.
std::string Suffix(MessageKind kind) {
  if (kind == MessageKind::kYesNo || kind == MessageKind::kYesNoEsc) {
    return " (" + kToggle + "Y" + kToggle + "/" + kToggle + "N" + kToggle + ")?";
  }
  if (kind == MessageKind::kErrorNotice) return " Press " + kToggle + "ESC" + kToggle;
  return "";
}

// Visible columns (1-based, within the text) of a highlighted part.
struct Highlight {
  int first = 0;
  int last = 0;
};

// Removes a colour switch that a cut has left without its attribute byte.
void DropBrokenSwitch(std::string& text) {
  // A zero byte starts a two-byte code, so codes are skipped as pairs: "A", 0, 0 ends in a whole
  // toggle and is kept, while "A", 0 loses its zero.
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '\0') {
      ++i;
    } else if (i + 1 >= text.size()) {
      text.pop_back();
    } else {
      i += 2;
    }
  }
}

// The limit is tested with TextLen, but the cut is made in bytes: the 39 kept include any colour
// codes.
void LengthCheck(std::string& message, int limit) {
  Toolkit& tk = Tk();
  if (TextLen(message) <= limit) return;
  std::uint8_t attribute = tk.text_attribute;
  CellBuffer screen = Screen();
  std::vector<std::uint8_t> line;
  for (int i = 0; i < screen.width; ++i) {
    line.push_back(' ');
    line.push_back(attribute);
  }
  CopyCells(line.data(), screen.Cell(1, 1), line.size());
  WriteCodedText(screen, 1, 1, 0,
                 ColourSwitch(0x4F) +
                     "String in _Message is too long for proc Display_Message. Hit any key.");
  WaitForKey();
  message.resize(std::min<std::size_t>(message.size(), 39));
  DropBrokenSwitch(message);
}

// Attribute 0 is black on black, so the fallback replaces it.
std::uint8_t ColourOr(int number, std::uint8_t fallback) {
  std::uint8_t attribute = PaletteColour(number);
  return attribute == 0 ? fallback : attribute;
}

// Puts the text colour in front and turns the toggles into colour switches.
std::string PrepareText(const std::string& message, std::uint8_t text_colour,
                        std::uint8_t highlight_colour, std::vector<Highlight>* parts) {
  std::string prepared = ColourSwitch(text_colour);
  int visible = 0;
  bool highlighted = false;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] != '\0') {
      prepared += message[i];
      ++visible;
      continue;
    }
    // Two zeros are a toggle; a zero before any other byte is a ready colour switch and passes
    // through without counting as visible.
    if (i + 1 < message.size() && message[i + 1] == '\0') {
      highlighted = !highlighted;
      prepared += ColourSwitch(highlighted ? highlight_colour : text_colour);
      if (highlighted) {
        // An open part has last below first, so no click matches it until the closing toggle sets
        // last. In "Quit? (Y/N)?" Y opens as {8, 7} and closes as {8, 8}; N becomes {10, 10}.
        parts->push_back({visible + 1, visible});
      } else if (!parts->empty()) {
        parts->back().last = visible;
      }
    } else {
      prepared += message.substr(i, 2);
    }
    ++i;
  }
  return prepared;
}

// Waits for the answer of a prompt kind: the key in upper case, 0 when it was
// closed with Esc.
char WaitForAnswer(MessageKind kind, const BoxPosition& box, const std::vector<Highlight>& parts) {
  Toolkit& tk = Tk();
  if (kind == MessageKind::kYesNo || kind == MessageKind::kYesNoEsc) tk.answer_keys = "YN";
  for (;;) {
    ReadCommand();
    if (tk.current_command == cmd::kMouseClick && tk.mouse_row == box.row + 1) {
      // Gives the column within the text: with the box at column 10, a click at column 19 gives 19
      // - 10 - 1 = 8.
      int column = tk.mouse_column - box.column - 1;
      // A click on a part is rewritten as the key it stands for, so the tests below treat mouse
      // and keyboard alike. Part k stands for answer_keys[k], so both must be in the same order.
      for (std::size_t k = 0; k < parts.size(); ++k) {
        if (column < parts[k].first || column > parts[k].last) continue;
        if (kind == MessageKind::kErrorNotice) {
          tk.current_command = cmd::kExit;
        } else if (k < tk.answer_keys.size()) {
          tk.current_command = cmd::kCharacter;
          tk.last_key = static_cast<std::uint8_t>(tk.answer_keys[k]);
        }
        break;
      }
    }
    // Only the typed key is raised to upper case, so letters in answer_keys must be capitals to
    // match.
    const char answer = static_cast<char>(std::toupper(tk.last_key));
    if (tk.current_command == cmd::kExit && Look(kind).esc_closes) return 0;
    if (kind != MessageKind::kErrorNotice && tk.current_command == cmd::kCharacter && answer != 0 &&
        tk.answer_keys.find(answer) != std::string::npos) {
      return answer;
    }
  }
}

void ShowStatusLine(std::string message) {
  Toolkit& tk = Tk();
  if (!tk.status_line_enabled) return;
  LengthCheck(message, 80);
  std::vector<Highlight> parts;
  std::string text = PrepareText(message, ColourOr(pal::kStatusNormal, 0x07),
                                 ColourOr(pal::kStatusHighlight, 0x0F), &parts);
  WriteCodedText(Screen(), tk.message_line, 1, 80, text);
  // The key legend is gone from the line, so clicks there no longer pick keys.
  if (tk.message_line == 25) tk.legend_set_shown = 0;
}

char ShowBoxKind(MessageKind kind, std::string message) {
  Toolkit& tk = Tk();
  const KindLook& look = Look(kind);
  // The suffix is added before the length check and counts towards the 76 columns: " Press ESC"
  // takes 10, leaving 66 for an error text.
  message += Suffix(kind);
  LengthCheck(message, 76);
  std::vector<Highlight> parts;
  std::uint8_t text_colour = ColourOr(look.text_colour, 0x07);
  message = PrepareText(message, text_colour, ColourOr(look.highlight_colour, 0x0F), &parts);

  BoxDescription d;
  d.lines = {message};
  d.style = look.style;
  d.frame_colour = PaletteColour(look.frame_colour);
  d.text_colour = text_colour;
  d.top_title = look.title;
  d.top_title_colour = PaletteColour(look.title_colour);
  Box box = BuildBox(d);
  BoxPosition position =
      PlaceBox(false, 3, box.width, 25, 80, 1, 1, tk.cursor_row, tk.cursor_column, 1);
  // The lines must be saved before ShowBox draws over them.
  SavedLines saved = SaveLines(position.row, 3);
  ShowBox(box, position);

  char answer = 0;
  if (kind == MessageKind::kTimedNotice) {
    tk.terminal->Tone(80, tk.beep_time);
    // The length counts prepared bytes, colour switches included. With notice_time 1000, 40 bytes
    // wait 2 * 1000 * 40 / 80 + 1 = 1001.
    double length = static_cast<double>(message.size());
    tk.terminal->Wait(static_cast<int>(2.0 * tk.notice_time * length / 80.0 + 1.0));
  } else {
    answer = WaitForAnswer(kind, position, parts);
  }
  RestoreLines(saved);
  return answer;
}

}  // namespace

char Display_Message(MessageKind kind, std::string_view text) {
  Toolkit& tk = Tk();
  CursorShape saved_shape = tk.cursor_shape;
  std::uint8_t saved_command = tk.current_command;
  SetCursorShape(CursorShape::kHidden);
  char answer = 0;
  if (kind == MessageKind::kStatusLine) {
    ShowStatusLine(std::string(text));
  } else {
    answer = ShowBoxKind(kind, std::string(text));
    // WaitForAnswer overwrites current_command as it reads, so the caller's value is put back;
    // last_key is not.
    tk.current_command = saved_command;
  }
  SetCursorShape(saved_shape);
  return answer;
}

void ShowCentredStatus(std::string_view text) {
  Toolkit& tk = Tk();
  // ShowStatusLine looks its colours up by palette number, so the form's colours are lent to those
  // two entries for one call. Without the restore, later status messages would keep them.
  std::uint8_t normal = tk.palette[pal::kStatusNormal];
  std::uint8_t highlight = tk.palette[pal::kStatusHighlight];
  tk.palette[pal::kStatusNormal] = tk.form_window.status_normal_colour;
  tk.palette[pal::kStatusHighlight] = tk.form_window.status_highlight_colour;
  // A text of 20 columns gets (80 - 20) / 2 = 30 blanks; one wider than 80 gets none.
  int blanks = std::max(0, (80 - TextLen(text)) / 2);
  Display_Message(MessageKind::kStatusLine,
                  std::string(static_cast<std::size_t>(blanks), ' ') + std::string(text));
  tk.palette[pal::kStatusNormal] = normal;
  tk.palette[pal::kStatusHighlight] = highlight;
}

void PleaseWait() {
  Display_Message(MessageKind::kStatusLine, " Please wait ...");
}

}  // namespace pw
