// The id of this installation, which also keys the cipher of request and reply bodies.
#pragma once

#include <string>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveDeviceInfo : LocalSaveSingleton<LocalSaveDeviceInfo> {
  static constexpr std::string_view kFileName = "Vyn.Game.Service.User.LocalSaveDeviceInfo";

  std::string deviceId;
  OSTREL_FIELDS(LocalSaveDeviceInfo, deviceId)

  static void CreateDeviceIdIfNotExists();
  // 40 lower-case hex digits.
  static std::string CreateGuid();
};

}  // namespace ostrel
