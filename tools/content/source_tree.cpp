/*
 * Loads the sources into a sorted map of texts and hashes when it is constructed, and answers all
 * later questions from that map without going back to the disk.
 */
#include "tools/content/source_tree.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/core/crypto_util.h"

namespace ostrel::content {

SourceTree::SourceTree(const std::filesystem::path& root) {
  AddFolder(root, "content", "");
  AddFolder(root, "src", ".xml");
  AddFolder(root, "src", "_delivery.txt");
  for (const auto& [path, file] : _files) _paths.push_back(path);
}

void SourceTree::AddFolder(const std::filesystem::path& root, std::string_view folder,
                           std::string_view suffix) {
  for (const std::string& file : ListFilesBelow(root / folder)) {
    if (!file.ends_with(suffix)) continue;
    const std::string path = fmt::format("{}/{}", folder, file);
    // The folder's name comes first, so this finds a leading dot at any depth, as in "content/.x"
    // or "content/a/.b/c".
    const bool isHidden = path.find("/.") != std::string::npos;
    if (isHidden) continue;
    File& source = _files[path];
    source.text = ReadTextFile(root / path);
    source.hash = CryptoUtil::Sha1(source.text);
  }
}

std::string_view SourceTree::Read(const std::string& path) const {
  const auto file = _files.find(path);
  if (file == _files.end()) throw std::runtime_error(fmt::format("{} does not exist", path));
  // The view points into the tree and is valid only as long as the tree lives.
  return file->second.text;
}

std::string SourceTree::HashOf(const std::string& path) const {
  if (const auto file = _files.find(path); file != _files.end()) return file->second.hash;

  // The slash keeps "content/ab" out of the hash of "content/a". Paths with the same beginning lie
  // side by side in the map, so the walk can stop at the first that differs. The sorted order also
  // makes the hash independent of the order in which files were found.
  const std::string folder = path + '/';
  std::string listing;
  for (auto file = _files.lower_bound(folder);
       file != _files.end() && file->first.starts_with(folder); ++file) {
    listing += file->first + ' ' + file->second.hash + '\n';
  }
  return listing.empty() ? "" : CryptoUtil::Sha1(listing);
}

}  // namespace ostrel::content
