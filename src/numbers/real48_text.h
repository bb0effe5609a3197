#pragma once

#include <string>

namespace pw {

// The shortest plain decimal text ("47.95", "2440", "-0.05") that reads back
// as the same six-byte real as `v`: a value of the files is given back
// exactly, with no more digits than it takes.
std::string Real48Text(double v);

}  // namespace pw
