#pragma once

#include <string>
#include <vector>

#include "toolkit/display/frame_box.h"
#include "toolkit/display/list_menu.h"

namespace pw {

// One running list menu: its grid, the page on show and the highlight.
class ListMenu {
 public:
  explicit ListMenu(MenuRequest& request);
  void Run();

 private:
  // Where an item of the page sits, relative to the box (1-based).
  struct CellPlace {
    int row = 1;
    int column = 1;
    int width = 1;
  };
  enum class LoopEnd { kMenu, kPage };
  enum class MouseHit { kItem, kInsideNothing, kOutside };

  void LayOutPage();
  std::string CellText(int position, bool last_in_line);
  void BuildPageBox();
  void BuildGridLines(std::vector<std::string>& lines);
  void BuildBarLine(std::vector<std::string>& lines);
  LoopEnd SelectionLoop();
  bool Move(std::uint8_t command);
  int Step(std::uint8_t command, int position) const;
  MouseHit MouseTest();
  void DrawHighlight();
  void ShowHelpLine(const std::string& text);
  bool TurnPage(std::uint8_t command);
  void LetterSearch(char key);

  int ItemNumber(int display_position) const;
  std::string ItemText(int display_position) const;
  bool Skipped(int page_position) const;
  bool EndsMenu(std::uint8_t command) const;

  MenuRequest& r_;
  bool framed_;
  int count_;
  int columns_;  // visible columns of the grid
  int rows_;     // rows of a full page
  int width_;    // item width w
  int window_width_;
  int capacity_;
  bool multi_page_;

  int first_ = 1;
  int shown_ = 0;
  int rows_used_ = 1;
  int window_rows_ = 1;
  bool more_above_ = false;
  bool more_below_ = false;
  int position_ = 1;
  int pending_selection_ = 0;  // from the letter search
  bool placed_ = false;
  bool shadow_drawn_ = false;
  std::vector<CellPlace> cells_;  // per page position, [0] unused
  std::string hot_letters_;       // per page position, [0] unused
  Box box_;
};

}  // namespace pw
