// What must run before anything else of the service layer is used.
#pragma once

#include "service/core/vyn_file_path.h"

namespace ostrel::VynServiceInitializer {

inline void Init() {
  VynFilePath::Init(false);
}

}  // namespace ostrel::VynServiceInitializer
