/*
 * Reads news files and moves the start dates of notices with a positive priority by one common
 * shift. The shift is the world's stored publication time minus the newest such date in the list
 * file, so the list is read even when an article is asked for.
 */
#include "server/rules/news.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "engine/json/json.h"
#include "engine/os/files.h"
#include "server/api/call.h"
#include "server/state/regular_files.h"

namespace ostrel::server {
namespace {

using AppliDateTimeUtil::DateTimeTostring;
using AppliDateTimeUtil::StringToDateTime;

constexpr auto kPublishedBeforeFirstLook = std::chrono::hours(1);

struct NewsPublication : BaseModel {
  std::string publishedAt;
  OSTREL_DERIVED_FIELDS(NewsPublication, BaseModel, publishedAt)
};

bool IsPublishedHere(const InformationModel& notice) {
  return notice.priority > 0;
}

NewsFile ReadFileBelow(const Call& call, const std::filesystem::path& name) {
  const std::filesystem::path file = call.servedFolder / "news" / name;
  if (!FileExists(file)) return {};
  return FromJson<NewsFile>(ReadRegularFile(file, kMostServedFileBytes));
}

// How far this world moves the sample dates: the same for every file, so that an article and
// its place in the list agree.
DateTime::duration Shift(Call& call) {
  std::string& publishedAt = call.World().TableOf<NewsPublication>().Single().publishedAt;
  // Set once and stored with the world, so the dates do not move on with each look.
  if (publishedAt.empty()) {
    publishedAt = DateTimeTostring(call.Now() - kPublishedBeforeFirstLook);
  }
  std::optional<DateTime> newest;
  for (const auto& notice : ReadFileBelow(call, NewsFile::LIST_FILE_NAME).information) {
    if (!IsPublishedHere(*notice)) continue;
    const DateTime start = StringToDateTime(notice->startAt);
    // The first notice is compared with itself, as `newest` is still empty.
    newest = std::max(newest.value_or(start), start);
  }
  // If the newest sample starts on day 5 and publication is on day 20, a notice of day 3 moves to
  // day 18. Without a list file or a notice with priority, nothing moves.
  return newest ? StringToDateTime(publishedAt) - *newest : DateTime::duration();
}

}  // namespace

NewsFile ReadPublishedNews(Call& call, const std::filesystem::path& name) {
  NewsFile news = ReadFileBelow(call, name);
  const DateTime::duration shift = Shift(call);
  for (const auto& notice : news.information) {
    if (IsPublishedHere(*notice)) {
      notice->startAt = DateTimeTostring(StringToDateTime(notice->startAt) + shift);
    }
  }
  return news;
}

}  // namespace ostrel::server
