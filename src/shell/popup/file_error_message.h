// What the player is told of a file that the game could not write or read: what is wrong, and
// where, so that they can mend it.
#pragma once

#include <string>

namespace ostrel {

class FileError;

// Rich text of a few lines, the place last.
std::string FileErrorMessage(const FileError& error);

}  // namespace ostrel
