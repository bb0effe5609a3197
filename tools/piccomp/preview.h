#pragma once

#include <string>

#include "picture_source.h"

namespace pw::piccomp {

// The picture as a terminal shows it: UTF-8 text with ANSI colours, one line
// per picture line, so a designer can look at a source without the program.
// Codes below 128 are shown as attributes (the identity colour-code map).
std::string PreviewPicture(const Picture& picture);

}  // namespace pw::piccomp
