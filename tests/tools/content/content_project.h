// A project of a test's own for the content tool to build.
#pragma once

#include <string>
#include <string_view>

#include "engine/asset/content_folder.h"
#include "engine/os/files.h"
#include "tests/support/temporary_folder.h"
#include "tools/content/content_build.h"

namespace ostrel::content {

// Keeps sources, output and cache side by side in one temporary folder, which goes with the
// object. Paths given to Write and Remove start at the project's root, so sources need their
// "content/" or "src/" in front.
class ContentProject {
 public:
  void Write(const std::string& path, std::string_view text) const {
    CreateFolders((_folder / path).parent_path());
    ReplaceFile(_folder / path, AsBytes(text));
  }

  void Remove(const std::string& path) const { RemoveFile(_folder / path); }

  BuildReport Build(const std::string& output = "output",
                    const std::string& cache = "cache") const {
    // A second output still shares the cache unless another cache is named too, so it may run no
    // jobs at all.
    return BuildContent({.sources = _folder.Path(),
                         .output = _folder / output,
                         .cache = _folder / cache,
                         .threads = 4});
  }

  ContentLayout Layout(const std::string& output = "output") const { return {_folder / output}; }

  template <class T>
  AssetPtr<T> Load(std::string_view address) const {
    // Reads the default output only, through a new ContentFolder each time, so that it does not
    // depend on one opened before the last build.
    return ContentFolder(Layout()).Resolve<T>(address);
  }

 private:
  TemporaryFolder _folder;
};

}  // namespace ostrel::content
