/*
 * Fetches the list of notices and single articles by two routes that fill the same
 * `informationList`. The server route posts requests, while the static one downloads JSON files
 * through `FetchNewsFile`. Both turn a missing answer into an empty list or a null article, so
 * callers need only test for those.
 */
#include "mypage/information_loader.h"

#include "data/api/models/news_file.h"
#include "data/api/requests/home_requests.h"
#include "engine/json/json.h"
#include "engine/net/web_request.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "mypage/information_define.h"
#include "shell/appli_environment.h"

namespace ostrel {
namespace {

// The news is a few small files, and a list without them is only empty.
constexpr double kNewsTimeoutSeconds = 20;

Task<Rows<InformationModel>> FetchNewsFile(std::string name) {
  const std::string base = AppliEnvironment::data.staticNewsUrl;
  // Adds a slash only when the base lacks one, so both spellings of the setting lead to the same
  // address.
  const auto request = WebRequest::Get(base + (base.ends_with('/') ? "" : "/") + name);
  request->SetTimeout(kNewsTimeoutSeconds);
  co_await request->Send();
  if (request->Result() != WebResult::kSuccess) co_return {};
  try {
    co_return FromJson<NewsFile>(request->Text()).information;
  } catch (const JsonError&) {
    // Such as a proxy's error page.
    co_return {};
  }
}

Row<InformationModel> FirstOf(const Rows<InformationModel>& notices) {
  return notices.empty() ? nullptr : notices.front();
}

}  // namespace

Task<> ApiInformationLoader::UpdateList() {
  const auto answer = co_await PostRequest<InformationListRequest>({});
  // A null answer empties the list instead of leaving the old notices in it.
  informationList = answer ? answer->information : Rows<InformationModel>();
}

Task<Row<InformationModel>> ApiInformationLoader::GetDetail(std::string informationId) {
  const auto answer = co_await PostRequest<InformationDetailRequest>({.id = informationId});
  co_return answer ? FirstOf(answer->information) : nullptr;
}

Task<> StaticInformationLoader::UpdateList() {
  informationList = co_await FetchNewsFile(NewsFile::LIST_FILE_NAME);
  // These files are read without a login, so a notice for a certain player could not be matched to
  // anyone.
  std::erase_if(informationList, [](const auto& notice) {
    return notice->targetUser != static_cast<int>(InformationDefine::TargetUserType::All);
  });
}

Task<Row<InformationModel>> StaticInformationLoader::GetDetail(std::string informationId) {
  // The id becomes part of a URL, hence the encoding.
  co_return FirstOf(
      co_await FetchNewsFile(Format(NewsFile::DETAIL_FILE_NAME, PercentEncode(informationId))));
}

}  // namespace ostrel
