#include "engine/os/file_fault.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/os/files.h"

namespace ostrel {
namespace {

std::atomic<bool> isArmed = false;
std::atomic<bool> isLasting = false;
std::atomic<int> operationsLeft = 0;

}  // namespace

FileFault::FileFault(int operation, Extent extent) {
  operationsLeft = operation;
  isLasting = extent == kFromThenOn;
  isArmed = true;
}

FileFault::~FileFault() {
  isArmed = false;
}

bool FileFault::HasFired() const {
  return operationsLeft <= 0;
}

void BeginFileOperation(std::string_view verb, const std::filesystem::path& path) {
  if (!isArmed) return;
  const int left = --operationsLeft;
  if (left == 0 || (left < 0 && isLasting)) {
    throw FileError(fmt::format("cannot {} {}: simulated fault", verb, path.string()));
  }
}

}  // namespace ostrel
