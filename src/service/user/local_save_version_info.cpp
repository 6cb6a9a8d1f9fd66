/*
 * Replaces both versions together and saves them at once; a reference from the getter also shows
 * versions set later.
 */
#include "service/user/local_save_version_info.h"

#include <utility>

namespace ostrel {

void LocalSaveVersionInfo::SetVersion(std::string masterDataVersion, std::string resourceVersion) {
  Instance().versionInfo = {std::move(masterDataVersion), std::move(resourceVersion)};
  Save();
}

const LocalSaveVersionInfo::VersionInfo& LocalSaveVersionInfo::GetVersionInfo() {
  return Instance().versionInfo;
}

}  // namespace ostrel
