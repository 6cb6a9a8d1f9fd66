// The application's version, as requests and addresses carry it.
#pragma once

#include <string>

#include "engine/os/device.h"

namespace ostrel::DeviceUtil {

inline std::string AppliVersion() {
  return Device::AppVersion();
}

}  // namespace ostrel::DeviceUtil
