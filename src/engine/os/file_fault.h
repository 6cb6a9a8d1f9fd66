// Makes the Nth file operation fail, so that a test can try every place where a disk may give out:
//
//   for (int n = 1;; ++n) {
//     const FileFault fault(n, FileFault::kFromThenOn);
//     ...
//     if (!fault.HasFired()) break;
//   }
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace ostrel {

class FileFault {
 public:
  enum Extent {
    kOnce,
    // To the disk this looks as if the process had been killed.
    kFromThenOn,
  };

  // Operations count from 1, on all threads. Only one fault is armed at a time.
  explicit FileFault(int operation, Extent extent = kOnce);
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
  ~FileFault();

  bool HasFired() const;
};

// Makes every change at or below `place` fail with the system's `error` for as long as it lives,
// as a full disk (ENOSPC) or a folder that may not be written (EACCES) would. Reads go on, and so
// does whatever lies at or below one of `spared`. Only one is in force at a time.
class DiskFault {
 public:
  DiskFault(std::filesystem::path place, int error, std::vector<std::filesystem::path> spared = {});
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;
  ~DiskFault();
};

// Counts one operation, and throws FileError when it is due to fail. Code that reaches the disk
// through a library, and not through files.h, calls this itself.
void BeginFileOperation(std::string_view verb, const std::filesystem::path& path);

}  // namespace ostrel
