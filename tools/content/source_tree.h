// The sources of one build, read once: everything under content/, and the templates under src/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::content {

// A file saved in the middle of a build cannot come apart from its hash, since both are taken here.
class SourceTree {
 public:
  explicit SourceTree(const std::filesystem::path& root);

  // Sorted, and written from the project's root.
  const std::vector<std::string>& Paths() const { return _paths; }

  bool Exists(const std::string& path) const { return _files.contains(path); }
  std::string_view Read(const std::string& path) const;

  // Of a file, or of the names and contents of all files below a folder. Empty when there is none.
  std::string HashOf(const std::string& path) const;

 private:
  struct File {
    std::string text;
    std::string hash;
  };

  void AddFolder(const std::filesystem::path& root, std::string_view folder,
                 std::string_view suffix);

  std::map<std::string, File> _files;
  std::vector<std::string> _paths;
};

}  // namespace ostrel::content
