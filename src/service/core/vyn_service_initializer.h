// What must run before anything else of the service layer is used.
#pragma once

#include "engine/os/files.h"
#include "service/core/vyn_file_path.h"

namespace ostrel::VynServiceInitializer {

inline void Init() {
  try {
    VynFilePath::Init(false);
  } catch (const FileError&) {
    // A folder that cannot be made stops nothing yet: the title's preparation meets it again, and
    // tells the player what is wrong and where.
  }
}

}  // namespace ostrel::VynServiceInitializer
