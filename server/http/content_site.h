// All that is fetched with GET: "setting.json", the catalogue, bundles, raw files, the master-data
// archive, the news and the support pages.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/asset/content_layout.h"
#include "server/http/http_reply.h"

namespace ostrel::server {

inline constexpr std::string_view kApiPath = "/api";
inline constexpr std::string_view kSupportPath = "/support";

// A news file as this world publishes it, given its name below the news folder.
using NewsReader = std::function<std::string(const std::filesystem::path& name)>;

// `baseUrl` is the server's own address. There is one version of the content, and it is served
// under any version's name.
HttpReply GetContent(std::string_view path, const ContentLayout& content,
                     const std::string& baseUrl, const NewsReader& readNews);

}  // namespace ostrel::server
