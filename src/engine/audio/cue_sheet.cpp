/*
 * Packs clip files into one tagged file and reads it back into clips kept by name: a count, then a
 * name and a clip for each cue.
 */
#include "engine/audio/cue_sheet.h"

#include <fmt/format.h>

#include "engine/audio/media_file.h"

namespace ostrel {
namespace {

constexpr std::string_view kFileTag = "OCUE";

}  // namespace

Bytes CueSheet::Pack(const std::map<std::string, Bytes>& cues) {
  MediaWriter writer(kFileTag);
  writer.Number(std::ssize(cues));
  // The map goes by name order, so the same cues give the same order in the file.
  for (const auto& [name, clip] : cues) {
    writer.Block(AsBytes(name));
    writer.Block(clip);
  }
  return writer.Finish();
}

CueSheet::CueSheet(std::string_view name, ByteView file) {
  MediaReader reader(file, kFileTag, fmt::format("The cue sheet {}", name));
  for (int left = reader.Count(); left > 0; --left) {
    const std::string cue(AsText(reader.Block()));
    // A repeated name replaces the earlier clip.
    _cues[cue] = std::make_shared<AudioClip>(cue, reader.Block());
  }
}

// The clip is shared, so one that is still playing outlives its sheet.
AssetPtr<AudioClip> CueSheet::Find(std::string_view cue) const {
  const auto found = _cues.find(cue);
  return found == _cues.end() ? nullptr : found->second;
}

std::vector<std::string> CueSheet::CueNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : _cues) names.push_back(name);
  return names;
}

}  // namespace ostrel
