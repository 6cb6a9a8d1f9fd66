/*
 * Decides, at the start of a file operation, whether it is to fail on purpose. FileFault and
 * DiskFault only set and clear the state in this file, which the whole process shares;
 * BeginFileOperation reads it on whichever thread does the work, and throws before the disk is
 * touched.
 */
#include "engine/os/file_fault.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <ranges>

#include <fmt/format.h>

#include "engine/os/files.h"

namespace ostrel {
namespace {

std::atomic<bool> isArmed = false;
std::atomic<bool> isLasting = false;
// Goes on below zero after the fault has fired, which HasFired and a lasting fault both rely on.
std::atomic<int> operationsLeft = 0;

struct Fault {
  std::filesystem::path place;
  int error = 0;
  std::vector<std::filesystem::path> spared;
};

// Compares whole parts, so "/a/b" holds "/a/b/c" but not "/a/bc". A folder written with a slash at
// its end has an empty last part, which counts as matched.
bool Holds(const std::filesystem::path& folder, const std::filesystem::path& path) {
  const auto [inFolder, inPath] = std::ranges::mismatch(folder, path);
  return inFolder == folder.end() || inFolder->empty();
}
std::atomic<bool> isDiskFaulty = false;
std::mutex diskFaultMutex;
std::optional<Fault> diskFault;

bool Changes(std::string_view verb, int error) {
  // A full disk still lets a file be removed.
  if (verb == "remove") return error != ENOSPC;
  return verb == "create" || verb == "write" || verb == "sync" || verb == "replace";
}

void ThrowIfDiskFaulty(std::string_view verb, const std::filesystem::path& path) {
  // Spares the lock for the usual case. The fault is looked at again under the lock, as it may
  // have ended meanwhile.
  if (!isDiskFaulty) return;
  const std::scoped_lock lock(diskFaultMutex);
  if (!diskFault || !Changes(verb, diskFault->error)) return;
  const std::filesystem::path normal = path.lexically_normal();
  if (!Holds(diskFault->place, normal)) return;
  for (const auto& spared : diskFault->spared) {
    if (Holds(spared, normal)) return;
  }
  throw FileError(
      fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(diskFault->error)), path,
      FileError::CauseOf(diskFault->error));
}

}  // namespace

FileFault::FileFault(int operation, Extent extent) {
  // Armed last, so that no other thread counts down from an earlier fault's number.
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

DiskFault::DiskFault(std::filesystem::path place, int error,
                     std::vector<std::filesystem::path> spared) {
  for (auto& each : spared) each = each.lexically_normal();
  const std::scoped_lock lock(diskFaultMutex);
  diskFault = Fault{.place = place.lexically_normal(), .error = error, .spared = std::move(spared)};
  isDiskFaulty = true;
}

DiskFault::~DiskFault() {
  const std::scoped_lock lock(diskFaultMutex);
  diskFault.reset();
  isDiskFaulty = false;
}

void BeginFileOperation(std::string_view verb, const std::filesystem::path& path) {
  // An operation that is refused here is not counted below.
  ThrowIfDiskFaulty(verb, path);
  if (!isArmed) return;
  // With 3 at the start, three operations leave 2, 1 and 0, and the third throws. The fourth
  // leaves -1 and throws only when the fault lasts.
  const int left = --operationsLeft;
  if (left == 0 || (left < 0 && isLasting)) {
    throw FileError(fmt::format("cannot {} {}: simulated fault", verb, path.string()));
  }
}

}  // namespace ostrel
