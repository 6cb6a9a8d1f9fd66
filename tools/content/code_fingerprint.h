// Tells one version of a builder from another by its code, so that every checkout and preset with
// the same code shares cached products, and nobody has a version number to raise.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ostrel::content {

// A hash of `files`, of the project's headers that they include at any depth, and of the .cpp file
// beside each such header.
std::string CodeFingerprint(const std::filesystem::path& root, std::vector<std::string> files);

// Changes whenever the running program is linked anew.
std::string ProgramIdentity();

}  // namespace ostrel::content
