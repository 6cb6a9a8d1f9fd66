// A saved record that is lost: neither its file nor its backup can be read.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ostrel {

class LocalSaveError : public std::runtime_error {
 public:
  // What kept the record from being read, for the player.
  enum class Cause {
    kUnreadable,
    // Something else than a folder stands in the place of a save folder.
    kFolderTaken,
    // A link does, which may lead to a folder, but to one that is not the game's.
    kFolderLinked,
    // Both copies are gone, while other records show that it was written.
    kMissing,
  };

  LocalSaveError(const std::string& message, std::filesystem::path place = {},
                 Cause cause = Cause::kUnreadable)
      : std::runtime_error(message), _place(std::move(place)), _cause(cause) {}

  // The file or folder at fault, or empty where none is known.
  const std::filesystem::path& Place() const { return _place; }
  Cause GetCause() const { return _cause; }

 private:
  std::filesystem::path _place;
  Cause _cause;
};

}  // namespace ostrel
