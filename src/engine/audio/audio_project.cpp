/*
 * Turns the bus volumes into a tagged file and back: a count, then for each bus its name and its
 * volume in thousandths.
 */
#include "engine/audio/audio_project.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/audio/media_file.h"

namespace ostrel {
namespace {

constexpr std::string_view kFileTag = "OMIX";
constexpr int kFullVolume = 1000;

}  // namespace

AudioProject AudioProject::Read(std::string_view name, ByteView file) {
  MediaReader reader(file, kFileTag, fmt::format("The audio project {}", name));
  AudioProject project;
  for (int left = reader.Count(); left > 0; --left) {
    const std::string bus(AsText(reader.Block()));
    // A stored 250 becomes 0.25. If a bus is listed twice, the later volume wins.
    project.busVolumes[bus] = static_cast<float>(reader.Number(0, kFullVolume)) / kFullVolume;
  }
  return project;
}

Bytes AudioProject::Write() const {
  MediaWriter writer(kFileTag);
  writer.Number(std::ssize(busVolumes));
  for (const auto& [bus, volume] : busVolumes) {
    writer.Block(AsBytes(bus));
    // Rounded, because a float may lie just under its thousandth and would lose a step if cut off.
    writer.Number(std::lround(volume * kFullVolume));
  }
  return writer.Finish();
}

float AudioProject::BusVolume(std::string_view bus) const {
  const auto found = busVolumes.find(bus);
  return found == busVolumes.end() ? 1 : found->second;
}

}  // namespace ostrel
