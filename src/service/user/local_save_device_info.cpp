/*
 * Gives the installation an id once and saves it at once; an id already stored is kept, so
 * repeated calls are harmless.
 */
#include "service/user/local_save_device_info.h"

#include "engine/text/strings.h"
#include "service/core/crypto_util.h"
#include "service/core/guid.h"

namespace ostrel {

void LocalSaveDeviceInfo::CreateDeviceIdIfNotExists() {
  if (!IsBlank(Instance().deviceId)) return;
  Instance().deviceId = CreateGuid();
  Save();
}

std::string LocalSaveDeviceInfo::CreateGuid() {
  return CryptoUtil::Sha1(NewCompactGuid());
}

}  // namespace ostrel
