#include "server/http/content_site.h"

#include <algorithm>
#include <span>
#include <vector>

#include "data/master/master_data_archive.h"
#include "data/master/master_data_cache.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "engine/text/strings.h"
#include "server/state/regular_files.h"

namespace ostrel::server {
namespace {

using Segments = std::span<const std::string>;

struct Environment {
  std::string apiServerUrl;
  std::string resourceUrl;
  std::string masterDataUrl;
  std::string staticNewsUrl;
  bool isReview = false;
  OSTREL_FIELDS(Environment, apiServerUrl, resourceUrl, masterDataUrl, staticNewsUrl, isReview)
};

constexpr const char* kSupportPage = R"(<!doctype html>
<html lang="ja"><meta charset="utf-8"><title>サポート</title>
<h1>サポート</h1>
<p>このゲームはお手元のサーバーで動いています。お問い合わせの窓口はありません。</p>
</html>
)";

// Only such names reach the file system, so no path can climb out of the content.
bool IsPlainName(std::string_view name) {
  constexpr std::string_view kAllowed =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
  return !name.starts_with('.') && name.find_first_not_of(kAllowed) == name.npos;
}

// Whether the path starts with these names; "*" stands for any one.
bool StartsWith(Segments path, std::initializer_list<std::string_view> names) {
  return path.size() >= names.size() &&
         std::equal(names.begin(), names.end(), path.begin(),
                    [](std::string_view name, const std::string& segment) {
                      return name == "*" || name == segment;
                    });
}

HttpReply File(std::filesystem::path file, Segments rest) {
  for (const std::string& name : rest) file /= name;
  if (!FileExists(file)) return HttpReply::NotFound();
  return {
      .body = ReadRegularFile(file, kMostServedFileBytes),
      .contentType = file.extension() == ".json" ? "application/json" : "application/octet-stream"};
}

HttpReply News(const ContentLayout& content, Segments rest, const Publication& world) {
  std::filesystem::path name;
  for (const std::string& segment : rest) name /= segment;
  if (name.empty() || !FileExists(content.Served() / "news" / name)) return HttpReply::NotFound();
  return {.body = world.readNews(name), .contentType = "application/json"};
}

HttpReply Master(const ContentLayout& content, Segments rest, const Publication& world) {
  HttpReply reply = File(content.Served() / "master", rest);
  const bool isArchive = rest.size() == 1 && rest.front() == MasterDataCache::kFileName;
  if (reply.status != HttpStatus::kOk || !isArchive) return reply;
  const auto revised = world.revisedMasterTables();
  if (revised.empty()) return reply;
  const Bytes amended = MasterDataArchive::Amend(AsBytes(reply.body), revised);
  reply.body = AsText(amended);
  return reply;
}

HttpReply Settings(const std::string& baseUrl) {
  return {.body = ToJson(Environment{.apiServerUrl = baseUrl + std::string(kApiPath),
                                     .resourceUrl = baseUrl + "/assets",
                                     .masterDataUrl = baseUrl + "/master",
                                     .staticNewsUrl = baseUrl + "/news"}),
          .contentType = "application/json"};
}

}  // namespace

HttpReply GetContent(std::string_view path, const ContentLayout& content,
                     const std::string& baseUrl, const Publication& world) {
  const std::vector<std::string> names = Split(path, "/", EmptyPieces::Drop);
  if (!std::ranges::all_of(names, IsPlainName)) return HttpReply::NotFound();

  const Segments segments = names;
  if (StartsWith(segments, {"app", "client", "prod", "*", "setting.json"}))
    return Settings(baseUrl);
  if (StartsWith(segments, {"assets", "*", "Android"}))
    return File(content.ServedAssets(), segments.subspan(3));
  if (StartsWith(segments, {"master", "*"})) return Master(content, segments.subspan(2), world);
  if (StartsWith(segments, {"news"})) return News(content, segments.subspan(1), world);
  if (path.starts_with(kSupportPath)) return {.body = kSupportPage, .contentType = "text/html"};
  return HttpReply::NotFound();
}

}  // namespace ostrel::server
