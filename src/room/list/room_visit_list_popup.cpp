/*
 * Fills a two-tab list of other players' rooms from two requests sent one after the other, keeping
 * each tab's users, pages and room rows in members of its own. The overridden getters hand them
 * out by tab index, where 0 is the ranking and 1 the circle, and give an empty result for any
 * other index. A line with the ranking's term shows on the first tab, and a button leaves the
 * lists aside and opens a random room.
 */
#include "room/list/room_visit_list_popup.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "room/room_schedulers.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(RoomVisitListPopup, _termText, OnClickRandomVisitButton);

Task<> RoomVisitListPopup::OnCreate() {
  co_await BaseRoomUserListPopup::OnCreate();
  const auto rankingRequest = RoomVisitListPagesRequest::RoomVisitListPagesRankingRequest();
  // A null answer leaves the ranking's lists empty, and the circle's request is sent all the same.
  if (const auto ranking = co_await rankingRequest->Post()) {
    _rankingInfoModel = ranking->ranking_info.empty() ? nullptr : ranking->ranking_info.front();
    if (_rankingInfoModel) {
      // The order of the ids is the order of the list, whatever the order of user_info. An id with
      // no user in the answer is skipped, so "7|3|9" without user 3 gives 7, 9.
      for (const auto& id : Split(_rankingInfoModel->rankPlayerIds, "|")) {
        const auto user = std::ranges::find_if(
            ranking->user_info, [&](const auto& model) { return model->playerId == id; });
        if (user != ranking->user_info.end()) _rankingUserModelList.push_back(*user);
      }
    }
    _rankingRoomPageInfoList = ToRoomPages(ranking->user_room_page);
    _rankingUserRoomModelList = ranking->user_room;
  }
  const auto guildRequest = RoomVisitListPagesRequest::RoomVisitListPagesGuildRequest();
  if (const auto guild = co_await guildRequest->Post()) {
    _guildUserModelList = guild->user_info;
    _guildRoomPageInfoList = ToRoomPages(guild->user_room_page);
    _guildUserRoomModelList = guild->user_room;
  }
}

std::vector<std::string> RoomVisitListPopup::GetTabNameList() const {
  return {"週間ランキング", "サークル"};
}

Rows<UserModel> RoomVisitListPopup::GetUserModelList(int tabIndex) const {
  if (tabIndex == 0) return _rankingUserModelList;
  if (tabIndex == 1) return _guildUserModelList;
  return {};
}

RoomPageRows RoomVisitListPopup::GetRoomPageInfoList(int tabIndex) const {
  if (tabIndex == 0) return _rankingRoomPageInfoList;
  if (tabIndex == 1) return _guildRoomPageInfoList;
  return {};
}

Rows<UserRoomModel> RoomVisitListPopup::GetUserRoomModelList(int tabIndex) const {
  if (tabIndex == 0) return _rankingUserRoomModelList;
  if (tabIndex == 1) return _guildUserRoomModelList;
  return {};
}

RoomVisitRoute RoomVisitListPopup::GetRoomVisitRoute(int tabIndex) const {
  if (tabIndex == 0) return RoomVisitRoute::Ranking;
  if (tabIndex == 1) return RoomVisitRoute::Guild;
  return RoomVisitRoute::None;
}

void RoomVisitListPopup::UpdateUi() {
  const bool showTerm = currentTabIndex() == 0 && _rankingInfoModel;
  _termText->GetNode().SetActive(showTerm);
  // Without this return the text below would read a null ranking row.
  if (!showTerm) return;
  const auto time = [](const std::string& text) {
    return AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(text),
                                               "yyyy/M/d HH:mm");
  };
  _termText->SetText("集計期間：" + time(_rankingInfoModel->startAt) + " 〜 " +
                     time(_rankingInfoModel->endAt));
}

void RoomVisitListPopup::OnClickRandomVisitButton() {
  OpenRandomRoomVisit();
}

}  // namespace ostrel
