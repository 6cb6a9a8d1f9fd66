/*
 * Loads what the two room pages need before they show, and offers the functions that open a visit.
 * An opener writes either a player's id or the random flag into the scene context; the visit task
 * then settles whose room it is, requests the page and fills in the rest of the same context. When
 * there is no room to show, the task gives up by throwing, so the page is not reached.
 */
#include "room/room_schedulers.h"

#include <algorithm>

#include "data/api/appli_request.h"
#include "data/rules/user_util.h"
#include "shell/overlay/appli_tooltip_manager.h"

namespace ostrel {
namespace {

class RoomTopTask : public SceneTask<RoomTopSceneContext> {
  Task<> Run() override {
    const auto answer = co_await PostRequest<RoomHomeGetRequest>();
    // On a null answer the list stays empty.
    if (answer) context->furnishings = answer->reward;
  }
};

template <class Model>
Row<Model> FirstOf(const Rows<Model>& rows, const std::string& playerId) {
  const auto found =
      std::ranges::find_if(rows, [&](const Row<Model>& row) { return row->playerId == playerId; });
  // Null when no row belongs to the player, so callers must check before reading it.
  return found == rows.end() ? nullptr : *found;
}

class RoomVisitTask : public SceneTask<RoomVisitSceneContext> {
  Task<> Run() override {
    // A random visit arrives without an id, so a first request picks one. A null or empty list
    // leaves the id empty, which ends in giving up below.
    if (context->isRandom) {
      const auto request = RoomVisitListPagesRequest::RoomVisitListPagesRandomRequest();
      const auto list = co_await request->Post();
      context->targetPlayerId =
          list && !list->user_info.empty() ? list->user_info.front()->playerId : "";
      context->roomVisitRoute = RoomVisitRoute::Random;
    }
    // With nobody to visit the page stays as it is.
    if (context->targetPlayerId.empty()) GiveUp();
    const auto answer =
        co_await PostRequest<RoomVisitPageRequest>({.targetPlayerId = context->targetPlayerId});
    if (!answer || answer->user_room_page.empty()) GiveUp();

    const auto& page = *answer->user_room_page.front();
    // The other rows are looked up by the page's own player id, not by the id that was asked for.
    const std::string owner = page.playerId;
    context->roomPageInfo = std::make_shared<RoomInfoUtil::RoomPageInfo>(page);
    context->userRoom = FirstOf(answer->user_room, owner);
    const auto user = FirstOf(answer->user_info, owner);
    // An answer without the owner's user row still loads, with an empty card string.
    const auto cards = UserUtil::GetUserProfileCards(user ? user->profileCards : "");
    context->profileCardInfo = {cards[0].cardId, cards[0].exceed};
    context->isLikedToday = answer->is_liked_today;
    context->dailyRemainLikeCount = answer->daily_remain_like_count;
  }

  // It throws rather than returns, so the code after each check can count on an id and a page
  // being there.
  [[noreturn]] static void GiveUp() {
    ShowToast("訪問できるルームが見つかりませんでした");
    throw Cancelled("no room to visit");
  }
};

}  // namespace

void RoomTopScheduler::Init() {
  AddTask<RoomTopTask>();
}

void RoomVisitScheduler::Init() {
  AddTask<RoomVisitTask>();
}

void OpenRoomVisit(std::string targetPlayerId, RoomVisitRoute route) {
  OpenPage<RoomVisitScheduler>(
      [&](RoomVisitSceneContext& context) {
        context.targetPlayerId = std::move(targetPlayerId);
        context.roomVisitRoute = route;
      },
      PageOpening::Rebuild);
}

void OpenRandomRoomVisit() {
  OpenPage<RoomVisitScheduler>(
      [](RoomVisitSceneContext& context) {
        // targetPlayerId is left for the task to fill.
        context.roomVisitRoute = RoomVisitRoute::Random;
        context.isRandom = true;
      },
      PageOpening::Rebuild);
}

}  // namespace ostrel
