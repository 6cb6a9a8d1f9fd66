/*
 * Reads a shipped file whole on a worker, giving null for a failed read, which the text loader
 * turns into a FileError before it unpacks anything.
 */
#include "service/resources/resource_file_util.h"

#include "engine/core/worker.h"
#include "engine/os/files.h"
#include "service/core/file_util.h"

namespace ostrel::ResourceFileUtil {

Task<std::string> LoadTextFromStreaming(std::filesystem::path path, CancellationToken ct) {
  const std::unique_ptr<Bytes> bytes = co_await LoadByteFromStreaming(path, ct);
  if (!bytes) throw FileError("cannot read " + path.string());
  co_return FileUtil::LoadFromCompressedJson(*bytes);
}

Task<std::unique_ptr<Bytes>> LoadByteFromStreaming(std::filesystem::path path,
                                                   CancellationToken ct) {
  std::unique_ptr<Bytes> bytes = co_await RunOnWorker([path]() -> std::unique_ptr<Bytes> {
    try {
      return std::make_unique<Bytes>(ReadFile(path));
    } catch (const FileError&) {
      return nullptr;
    }
  });
  // Checked before the result is handed over, so a cancelled caller gets the cancellation even
  // when the read failed too.
  ct.ThrowIfCancelled();
  co_return bytes;
}

}  // namespace ostrel::ResourceFileUtil
