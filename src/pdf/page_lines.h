#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printing/line_writer.h"

namespace pw {

// What a page writer writes, kept as lines of text page by page: a form
// feed ends a page. Texts stay in the PC code page, as the printer gets them.
class PageLines final : public LineWriter {
 public:
  using Page = std::vector<std::string>;

  void Write(std::string_view text) override;
  void EndLine() override;

  // The pages written so far; pages with nothing but empty lines left out.
  std::vector<Page> Pages() const;
  // The lines since the last form feed.
  const Page& Current() const { return current_; }

 private:
  std::vector<Page> done_;
  Page current_;
  std::string line_;
  bool after_feed_ = false;
};

}  // namespace pw
