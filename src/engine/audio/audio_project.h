// The game's mixing desk: the buses that players send their sound to, each with a volume.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel {

struct AudioProject {
  // Throws AssetError, in which `name` stands for the file.
  static AudioProject Read(std::string_view name, ByteView file);
  Bytes Write() const;

  // 1 for a bus that the project does not list.
  float BusVolume(std::string_view bus) const;

  // Each 0 to 1.
  std::map<std::string, float, std::less<>> busVolumes;
};

}  // namespace ostrel
