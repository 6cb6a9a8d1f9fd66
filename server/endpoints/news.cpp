// The news: the notices of the static files, with dates that follow the player.
#include "data/api/endpoints/home_endpoints.h"
#include "data/api/models/news_file.h"
#include "data/common/appli_date_time_util.h"
#include "engine/os/files.h"
#include "engine/text/format.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

struct NewsVisit : BaseModel {
  std::string firstAt;
  OSTREL_DERIVED_FIELDS(NewsVisit, BaseModel, firstAt)
};

// Sample notices would all be too old to count as new. So one with a priority is published when the
// player first asks for the news.
Rows<InformationModel> ReadNotices(Call& call, const std::string& name) {
  std::string& firstAt = call.Me().TableOf<NewsVisit>().Single().firstAt;
  if (firstAt.empty())
    firstAt = AppliDateTimeUtil::DateTimeTostring(call.Now() - std::chrono::hours(1));
  auto notices = FromJson<NewsFile>(ReadTextFile(call.servedFolder / "news" / name)).information;
  for (const auto& notice : notices) {
    if (notice->priority > 0) notice->startAt = firstAt;
  }
  return notices;
}

InformationListResponseData ListNotices(Call& call, const BaseAppliPostBody&) {
  return {.information = ReadNotices(call, NewsFile::LIST_FILE_NAME)};
}

// Only an id from the list becomes a file's name.
InformationDetailResponseData ShowNotice(Call& call, const InformationDetailPostData& body) {
  for (const auto& notice : ReadNotices(call, NewsFile::LIST_FILE_NAME)) {
    if (notice->id != body.id) continue;
    return {.information = ReadNotices(call, Format(NewsFile::DETAIL_FILE_NAME, notice->id))};
  }
  return {};
}

const Route kRoutes[] = {{kInformationListEndpoint, ListNotices},
                         {kInformationDetailEndpoint, ShowNotice}};

}  // namespace
}  // namespace ostrel::server
