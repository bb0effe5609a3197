#pragma once

#include <string>
#include <string_view>

namespace pw {

// The folder the screen image files are read from; empty means the current
// folder.
void SetImageDirectory(std::string directory);
const std::string& ImageDirectory();

// The path of a screen image file: the image directory, "/" unless the
// directory is empty or already ends in one, then the name, matched without
// regard to case.
std::string ImageFilePath(std::string_view name);

// Where the pictures are: the folder of executable when it holds any .PIC
// file, else ../share/panelwise beside that folder when it does, else
// installed_directory.
std::string ChooseImageDirectory(const std::string& executable, const std::string& installed_directory);

// The same for the running program (/proc/self/exe) and the folder the
// pictures are installed to.
std::string FindImageDirectory();

}  // namespace pw
