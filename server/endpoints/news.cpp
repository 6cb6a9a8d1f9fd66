// The news: the notices of the static files, as the title reads them.
#include "server/rules/news.h"

#include "data/api/endpoints/home_endpoints.h"
#include "engine/text/format.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

Rows<InformationModel> ReadNotices(Call& call, const std::string& name) {
  return ReadPublishedNews(call, name).information;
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
