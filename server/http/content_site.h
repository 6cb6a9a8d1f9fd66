// All that is fetched with GET: "setting.json", the catalogue, bundles, raw files, the master-data
// archive, the news and the support pages.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/asset/content_layout.h"
#include "server/http/http_reply.h"

namespace ostrel::server {

inline constexpr std::string_view kApiPath = "/api";
inline constexpr std::string_view kSupportPath = "/support";

// What this world publishes in place of the content's own files.
struct Publication {
  // A news file, given its name below the news folder.
  std::function<std::string(const std::filesystem::path& name)> readNews;
  // The master tables that stand in the archive in place of the content's, by key.
  std::function<std::map<std::string, std::string>()> revisedMasterTables;
};

// `baseUrl` is the server's own address. There is one version of the content, and it is served
// under any version's name.
HttpReply GetContent(std::string_view path, const ContentLayout& content,
                     const std::string& baseUrl, const Publication& world);

}  // namespace ostrel::server
