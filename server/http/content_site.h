// All that is fetched with GET: "setting.json", the catalogue, bundles, raw files, the master-data
// archive, the news and the support pages.
#pragma once

#include <string>
#include <string_view>

#include "engine/asset/content_layout.h"
#include "server/http/http_reply.h"

namespace ostrel::server {

inline constexpr std::string_view kApiPath = "/api";
inline constexpr std::string_view kSupportPath = "/support";

// `baseUrl` is the server's own address. There is one version of the content, and it is served
// under any version's name.
HttpReply GetContent(std::string_view path, const ContentLayout& content,
                     const std::string& baseUrl);

}  // namespace ostrel::server
