#include "tools/content/output_folder.h"

#include <fmt/format.h>

#include "engine/os/files.h"
#include "tools/content/build_cache.h"

namespace ostrel::content {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStampFile = "ostrel-content.stamp";

std::string Stamp(const std::string& inputs, std::size_t fileCount) {
  return fmt::format("{} {}\n", inputs, fileCount);
}

void Place(const fs::path& object, const fs::path& target) {
  std::error_code failure;
  if (fs::equivalent(object, target, failure)) return;

  // A running server may be reading the old file, so the new one arrives by a rename.
  const fs::path draft = target.string() + ".new";
  fs::create_directories(target.parent_path());
  fs::create_hard_link(object, draft, failure);
  if (failure) fs::copy_file(object, draft);
  fs::rename(draft, target);
}

}  // namespace

OutputFolder::OutputFolder(fs::path folder)
    : _folder(std::move(folder)), _lock(_folder), _files(ListFilesBelow(_folder)) {
  const bool hasStamp = std::erase(_files, kStampFile) > 0;
  if (!hasStamp && !_files.empty()) {
    throw std::runtime_error(fmt::format("{} holds other files than content", _folder.string()));
  }
}

bool OutputFolder::IsBuiltFrom(const std::string& inputs) const {
  return !_files.empty() && ReadTextFile(_folder / kStampFile) == Stamp(inputs, _files.size());
}

void OutputFolder::Fill(const OutputListing& listing, const BuildCache& cache,
                        const std::string& inputs) {
  // Should this run be killed, the folder is still known as ours, and as unfinished.
  ReplaceFile(_folder / kStampFile, {});
  RemoveAllBut(listing);
  for (const auto& [file, hash] : listing) Place(cache.ObjectPath(hash), _folder / file);
  ReplaceFile(_folder / kStampFile, AsBytes(Stamp(inputs, listing.size())));
}

void OutputFolder::RemoveAllBut(const OutputListing& listing) const {
  for (const std::string& file : _files) {
    if (listing.contains(file)) continue;
    // Its folders go with it for as long as they are empty.
    std::error_code isNotEmpty;
    fs::path path = file;
    while (!path.empty() && fs::remove(_folder / path, isNotEmpty)) path = path.parent_path();
  }
}

}  // namespace ostrel::content
