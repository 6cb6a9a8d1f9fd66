/*
 * Caps the process's address space just above its present size, runs the callback and turns the
 * outcome into an exit code.
 */
#include "tests/support/address_space.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/asset.h"

namespace ostrel {

void ReadWithinLittleRoom(const std::function<void()>& read) {
  constexpr std::size_t kRoom = 64 << 20;
  std::size_t pages = 0;
  // The first number in statm is the total virtual size, in pages.
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + kRoom;
  const rlimit room{limit, limit};
  setrlimit(RLIMIT_AS, &room);
  try {
    read();
  } catch (const AssetError& error) {
    std::fputs(error.what(), stderr);
    std::exit(0);
  }
  std::exit(1);
}

}  // namespace ostrel
