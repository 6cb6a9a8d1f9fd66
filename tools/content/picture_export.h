// Writes a built picture out, so that its author can look at it.
#pragma once

#include <filesystem>
#include <string>

#include "engine/asset/content_layout.h"

namespace ostrel::content {

// `address` names a sprite or an atlas.
void ExportPicture(const ContentLayout& content, const std::string& address,
                   const std::filesystem::path& pngFile);

}  // namespace ostrel::content
