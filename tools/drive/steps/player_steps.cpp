// Sets the scene on the server for what would take many lives to reach. The client learns of it
// with its next answer.
#include <fmt/format.h>

#include "data/api/models/card_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/story_models.h"
#include "data/common/appli_enum/stories.h"
#include "data/common/id_list.h"
#include "data/rules/story_util.h"
#include "server/api/call.h"
#include "server/rules/costs.h"
#include "server/rules/daily_lives.h"
#include "server/rules/growth.h"
#include "server/rules/holdings.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/session.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

// Wraps work so that it runs inside one server transaction, acting as the player whose id the
// client has saved. The steps below read their words before calling this, so work holds plain
// values and runs only when the script gets there. It throws when the server knows no such player.
Action AsPlayer(std::function<void(server::Call&)> work) {
  return [work](Session& session) {
    session.Server().Transact([&](server::Call& call) {
      server::Player* player = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
      if (!player) throw StepError("nobody has registered");
      // Must come before work, whose functions reach the player through call.Me().
      call.ActAs(*player);
      work(call);
    });
  };
}

Action SetDailyPlays(Arguments& words) {
  return AsPlayer(
      [count = words.Integer()](server::Call& call) { TodaysLives(call).plays->count = count; });
}

Action SetCurrency(Arguments& words) {
  return AsPlayer([paid = words.Integer(), free = words.Integer()](server::Call& call) {
    server::CurrencyOf(call.Me()).paid = paid;
    server::CurrencyOf(call.Me()).free = free;
  });
}

Action SetStamina(Arguments& words) {
  return AsPlayer([points = words.Integer()](server::Call& call) {
    server::AddStamina(call, 0);
    // Takes the difference, not the target: with 80 held and 30 wanted, it takes 50. Asking for
    // more than is held would make the amount negative, hence the limit in the step's help.
    server::TakeStamina(call, call.Me().User().stamina - points);
  });
}

Action SetLevel(Arguments& words) {
  return AsPlayer([level = words.Integer()](server::Call& call) {
    // The present level is accepted and changes nothing; only a lower one is refused. The check
    // comes before the write, so a refused step leaves the level as it was.
    if (level < call.Me().User().level) throw StepError("a level cannot be taken back");
    call.Me().User().level = level;
  });
}

Action ExpectPaidCurrency(Arguments& words) {
  return AsPlayer([paid = words.Integer()](server::Call& call) {
    // Reads the server's own figure, so the result does not depend on whether the client has heard
    // of a change yet.
    const int held = server::CurrencyOf(call.Me()).paid;
    if (held != paid) throw StepError(fmt::format("the player holds {} paid currency", held));
  });
}

Action AddFans(Arguments& words) {
  const int cardId = words.Integer();
  return AsPlayer([cardId, fans = words.Integer()](server::Call& call) {
    for (const auto& card : call.Me().TableOf<UserCardModel>().All()) {
      // Returning ends the search at the first match, so the throw after the loop is reached only
      // when no card has that id.
      if (card->cardId == cardId) return AddCardFans(call, *card, fans);
    }
    throw StepError("the player has no such card");
  });
}

// Whether the story comes no later than the artist story `until` in the main story.
bool IsUpTo(int storyId, int until) {
  // An artist story is measured by its own id, any other by the artist story it belongs to. With
  // until at 105, artist story 103 passes, while a story whose artistStoryId is 107 does not. The
  // comparison takes ids to rise in the order of the main story.
  const int artistId = StoryUtil::GetStoryType(storyId) == AppliEnum::StoryType::ARTIST
                           ? storyId
                           : StoryUtil::GetStoryCommonData(storyId)->artistStoryId;
  return artistId <= until;
}

Action ReadStories(Arguments& words) {
  if (words.IsEmpty()) {
    return AsPlayer([](server::Call& call) {
      for (const auto& chapter : call.Me().TableOf<UserStoryMainModel>().All()) {
        // Without a story to stop at, everything released is marked in one go. Nothing further is
        // released, so stories that this reading would earn stay closed.
        chapter->readStoryIds = chapter->releasedStoryIds;
      }
    });
  }
  return AsPlayer([until = words.Integer()](server::Call& call) {
    // Reading a story can release others, so the passes repeat until one finds nothing new to
    // read. If only story 1 is open and each opens the next, until 3 reads 1, 2 and 3 in three
    // passes, and a fourth ends the loop.
    for (bool isReading = true; isReading;) {
      isReading = false;
      for (const auto& chapter : call.Me().TableOf<UserStoryMainModel>().All()) {
        for (const int storyId : IdList::Ids(chapter->releasedStoryIds)) {
          // Skipping what is already read keeps ids from being listed twice, and also lets the
          // loop end: a story counts as progress only once.
          if (IdList::Contains(chapter->readStoryIds, storyId) || !IsUpTo(storyId, until)) continue;
          chapter->readStoryIds = IdList::Append(chapter->readStoryIds, std::to_string(storyId));
          isReading = true;
        }
      }
      // Waits until the walk over the chapters is finished, so that a release cannot change the
      // table while it is being gone through. The last pass, which read nothing, has nothing to
      // release.
      if (isReading) ReleaseEarnedStories(call);
    }
  });
}

Action SetRoomPage(Arguments& words) {
  const int pageIndex = words.Integer();
  return AsPlayer([pageIndex, formations = words.Text()](server::Call& call) {
    const auto page =
        call.Me().TableOf<UserRoomPageModel>().FindBy(&UserRoomPageModel::pageIndex, pageIndex);
    if (!page) throw StepError("the room has no such page; it has none before it is first opened");
    // Replaces the whole layout with the text as given; nothing here checks its form. A page that
    // does not exist is refused above, not created.
    page->formations = formations;
  });
}

const StepFamily kSteps{
    {"player daily-plays", "N", "Leaves the player N daily lives for today.", SetDailyPlays},
    {"player stamina", "N", "Leaves the player N stamina, which must be no more than now.",
     SetStamina},
    {"player currency", "PAID FREE",
     "Leaves the player that currency; the client learns of it with the next answer that spends "
     "some.",
     SetCurrency},
    {"player level", "N", "Raises the player to level N; the client learns of it at home.",
     SetLevel},
    {"expect paid-currency", "N", "The server says that the player holds N paid currency.",
     ExpectPaidCurrency},
    {"player fans", "CARD N", "Wins that card N fans, with the ranks that they bring.", AddFans},
    {"player read-stories", "[STORY]",
     "Marks the released stories as read; with an artist story, also what that releases, up to it.",
     ReadStories},
    {"player room-page", "N TEXT", "Gives the page of the player's room that layout.", SetRoomPage},
};

}  // namespace
}  // namespace ostrel::drive
