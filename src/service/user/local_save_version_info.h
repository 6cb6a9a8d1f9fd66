// The versions of the master data and the resources that the server last named.
#pragma once

#include <string>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveVersionInfo : LocalSaveSingleton<LocalSaveVersionInfo> {
  static constexpr std::string_view kFileName = "Vyn.Game.Service.User.LocalSaveVersionInfo";

  struct VersionInfo {
    std::string masterDataVersion;
    std::string resourceVersion;
    OSTREL_FIELDS(VersionInfo, masterDataVersion, resourceVersion)
  };

  VersionInfo versionInfo;
  OSTREL_FIELDS(LocalSaveVersionInfo, versionInfo)

  static void SetVersion(std::string masterDataVersion, std::string resourceVersion);
  static const VersionInfo& GetVersionInfo();
};

}  // namespace ostrel
