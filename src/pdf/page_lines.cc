/*
 * Splits a stream of text into lines and pages: Write gathers characters in line_, EndLine moves
 * that line to current_, and a form feed moves current_ to done_. Pages copies the result without
 * changing it, so writing can go on afterwards.
 */
#include "pdf/page_lines.h"

#include <algorithm>

namespace pw {

namespace {

bool Blank(const PageLines::Page& page) {
  return std::all_of(page.begin(), page.end(), [](const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
  });
}

}  // namespace

void PageLines::Write(std::string_view text) {
  for (char c : text) {
    if (c != '\f') {
      line_ += c;
      after_feed_ = false;
      continue;
    }
    // Text still waiting for its line end becomes the last line of the page the feed ends.
    if (!line_.empty()) current_.push_back(std::move(line_));
    line_.clear();
    done_.push_back(std::move(current_));
    current_.clear();
    after_feed_ = true;
  }
}

void PageLines::EndLine() {
  // The line end after a form feed belongs to the page the feed ended.
  if (after_feed_) {
    after_feed_ = false;
    return;
  }
  current_.push_back(std::move(line_));
  line_.clear();
}

std::vector<PageLines::Page> PageLines::Pages() const {
  std::vector<Page> pages;
  for (const Page& page : done_) {
    if (!Blank(page)) pages.push_back(page);
  }
  Page last = current_;
  if (!line_.empty()) last.push_back(line_);
  if (!Blank(last)) pages.push_back(last);
  return pages;
}

}  // namespace pw
