// What the player is told of a file that the game could not write or read: what is wrong, and
// where, so that they can mend it.
#pragma once

#include <filesystem>
#include <string>

namespace ostrel {

class FileError;

// Rich text of a few lines, the place last.
std::string FileErrorMessage(const FileError& error);

// Rich text of a place as the player reads it: inside the data folder from there, else inside the
// home folder from ~, else whole. A line breaks in it only after a slash.
std::string ShownPath(const std::filesystem::path& path);

}  // namespace ostrel
