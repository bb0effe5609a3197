/*
 * Turns a mask string into what masked editing needs: the characters each code accepts, the runs
 * of input positions, and the text to show in the field. Parse_Mask goes first, and its parts, in
 * mask order, drive Total_Length and Masked_Display_Text. The functions keep no state, so results
 * depend on the arguments alone.
 */
#include "toolkit/entry/mask.h"

namespace pw {
namespace {

void AddRange(Char_Set& set, int from, int to) {
  for (int c = from; c <= to; ++c) set.set(static_cast<std::size_t>(c));
}

void AddChars(Char_Set& set, std::string_view chars) {
  for (unsigned char c : chars) set.set(c);
}

}  // namespace

// A code outside 0..10 gives the empty set, so no character is accepted there.
Char_Set Mask_Code_Characters(int code) {
  Char_Set set;
  switch (code) {
    case 0:
      set.set();
      break;
    case 1:
      AddRange(set, 'A', 'Z');
      AddRange(set, 'a', 'z');
      break;
    case 2:
      AddRange(set, 'A', 'Z');
      AddRange(set, 'a', 'z');
      AddRange(set, '0', '9');
      AddChars(set, "_");
      break;
    case 3:
      AddRange(set, 32, 126);
      break;
    case 4:
      AddRange(set, '0', '9');
      break;
    case 5:
      AddRange(set, '0', '9');
      AddChars(set, " ");
      break;
    case 6:
      AddRange(set, '0', '9');
      AddChars(set, " +-");
      break;
    case 7:
      AddRange(set, '0', '9');
      AddChars(set, " +-.");
      break;
    case 8:
      AddRange(set, '0', '9');
      AddRange(set, 'A', 'F');
      AddRange(set, 'a', 'f');
      break;
    case 9:
      AddRange(set, '0', '7');
      break;
    case 10:
      AddChars(set, "NYny");
      break;
    default:
      break;
  }
  return set;
}

// Mask "(", three 5s, ") ", three 4s, "-", four 4s gives offsets 1, 6, 10 and value starts 1, 4,
// 7.
std::optional<std::vector<Mask_Part>> Parse_Mask(std::string_view mask) {
  std::vector<Mask_Part> parts;
  int value_start = 1;
  for (int i = 0; i < static_cast<int>(mask.size()); ++i) {
    const auto c = static_cast<unsigned char>(mask[i]);
    if (!Is_Mask_Code(c)) continue;
    // A literal or a different code in between starts a new part, even when the same code returns
    // later.
    const bool continues = i > 0 && static_cast<unsigned char>(mask[i - 1]) == c;
    if (continues) {
      ++parts.back().length;
    } else {
      // Checked only when a part is about to be added, so exactly the maximum is still accepted.
      if (static_cast<int>(parts.size()) == _Max_Number_of_Subfields) return std::nullopt;
      parts.push_back({c, i, 1, value_start});
    }
    ++value_start;
  }
  return parts;
}

int Total_Length(const std::vector<Mask_Part>& parts) {
  int total = 0;
  for (const auto& part : parts) total += part.length;
  return total;
}

std::string Repeat_Code(int code, int count) {
  return std::string(static_cast<std::size_t>(count > 0 ? count : 0), static_cast<char>(code));
}

// The characters 31, 5, 4 become five positions of code 4; other masks come back unchanged.
std::string Expand_Compact_Mask(std::string_view mask) {
  if (mask.size() == 3 && static_cast<unsigned char>(mask[0]) == 31) {
    return std::string(static_cast<unsigned char>(mask[1]), mask[2]);
  }
  return std::string(mask);
}

std::string Masked_Display_Text(std::string_view mask, const std::vector<Mask_Part>& parts,
                                std::string_view value, bool show_literals) {
  const auto total = static_cast<std::size_t>(Total_Length(parts));
  // Only a value of full length counts as blank here; a shorter one keeps its literals.
  const bool all_blank =
      value.size() == total && value.find_first_not_of(' ') == std::string_view::npos;
  std::string shown;
  std::size_t next_part = 0;
  for (int i = 0; i < static_cast<int>(mask.size());) {
    // Parts are in mask order, so one running index finds the next one.
    if (next_part < parts.size() && parts[next_part].offset == i) {
      const Mask_Part& part = parts[next_part++];
      for (int k = 0; k < part.length; ++k) {
        const auto at = static_cast<std::size_t>(part.start - 1 + k);
        shown += at < value.size() ? value[at] : ' ';
      }
      i += part.length;
      continue;
    }
    shown += (!show_literals && all_blank) ? ' ' : mask[i];
    ++i;
  }
  return shown;
}

// With blank_part_allowed a part is all blank or has no blank: "2 2" fails even for code 5, which
// otherwise takes blanks.
bool Part_Complete(std::string_view part_text, int code, bool blank_part_allowed) {
  if (part_text.find(' ') == std::string_view::npos) return true;
  if (blank_part_allowed) return part_text.find_first_not_of(' ') == std::string_view::npos;
  return Mask_Code_Characters(code).test(' ');
}

}  // namespace pw
