// Reads the files that ship with the client, on a worker. Cancellation is looked at once, after the
// read.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/task.h"

namespace ostrel::ResourceFileUtil {

// The text of a gzipped file.
Task<std::string> LoadTextFromStreaming(std::filesystem::path path, CancellationToken ct = {});
// Null when the file cannot be read.
Task<std::unique_ptr<Bytes>> LoadByteFromStreaming(std::filesystem::path path,
                                                   CancellationToken ct = {});

}  // namespace ostrel::ResourceFileUtil
