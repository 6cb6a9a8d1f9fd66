// The rows of a talk as the server sends them. Whatever a row holds, its lists and times read
// without a fault, and the rows come back the same after being written.
#include <string>

#include "data/api/endpoints/talk_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/id_list.h"
#include "engine/json/json.h"
#include "fuzz/target.h"

namespace ostrel {
OSTREL_FUZZ(input) {
  const auto answer = FromJson<TalkInfoResponse>(AsText(input));
  for (const auto& talk : answer.user_talk) {
    if (!talk) continue;
    IdList::Entries(talk->imageIds);
    IdList::Ids(talk->replyMessageIds);
    AppliDateTimeUtil::StringToDateTime(talk->startAt);
    AppliDateTimeUtil::StringToDateTime(talk->reservedAt);
  }
  const std::string written = ToJson(answer);
  std::string again;
  MayRefuse([&] { again = ToJson(FromJson<TalkInfoResponse>(written)); });
  Insist(again == written, "a talk changed on its way through JSON");
}

}  // namespace ostrel
