/*
 * Loads the jackets and the members' faces one after another, and only then starts the opening
 * animation, so nothing pops in while it runs. A touch mask takes the closing tap: it is off
 * during loading, switched on by the animation's callback and off again at the tap. The closing
 * animation then leads to Finish, which closes the view and tells the caller.
 */
#include "music/daily/today_music_view_controller.h"

#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Takes the member out of the list.
int GetMemberIdRandom(DtoVector<DTOMember>& list) {
  // The list must not be empty; LoadMembers checks that before each draw. Taking the member out
  // keeps the same one from being drawn twice.
  const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
  const int id = (*drawn)->id;
  list.erase(drawn);
  return id;
}

}  // namespace

OSTREL_REGISTER(TodayMusicViewController, _animCtrl, _musicSlotList, _musicTitleList,
                _jacketImageList, _sdFace1ImageList, _sdFace2ImageList, _touchMaskObj,
                OnClickTouchMask);

Task<> TodayMusicViewController::Initialize(std::function<void()> callback) {
  _onEndCallback = std::move(callback);
  _touchMaskObj->SetActive(false);
  co_await LoadMusics();
  co_await LoadMembers();
  _animCtrl->AnimationStart(Bind(this, [this] { _touchMaskObj->SetActive(true); }));
}

Task<> TodayMusicViewController::LoadMusics() {
  const auto chapters = ServerData::userQuestDailyChapter->All();
  for (std::size_t i = 0; i < _musicSlotList.size(); ++i) {
    // Slots beyond the assigned chapters get no song and are hidden: with three slots and two
    // chapters, the third disappears.
    const auto music =
        i < chapters.size() ? MasterDataAccessor::music.Find(chapters[i]->musicId) : nullptr;
    _musicSlotList[i]->SetActive(music != nullptr);
    if (!music) continue;
    _musicTitleList[i]->SetText(music->name);
    co_await LoaderMusic::LoadJacket(music->id, _jacketImageList[i], DestroyToken());
  }
}

Task<> TodayMusicViewController::LoadMembers() {
  constexpr int kSeriesId = 101;
  auto members = MemberMasterAccessor::GetAvailableList();
  for (std::size_t i = 0; i < _sdFace1ImageList.size() && !members.empty(); ++i) {
    const int id = GetMemberIdRandom(members);
    co_await LoaderMember::LoadImageSD(id, kSeriesId, "a", _sdFace1ImageList[i], DestroyToken());
    co_await LoaderMember::LoadImageSD(id, kSeriesId, "b", _sdFace2ImageList[i], DestroyToken());
  }
}

void TodayMusicViewController::OnClickTouchMask() {
  // Off before the animation starts, so a second tap cannot start it again and finish the view
  // twice.
  _touchMaskObj->SetActive(false);
  _animCtrl->AnimationStart("out", Bind(this, &TodayMusicViewController::Finish));
}

Task<> TodayMusicViewController::Finish() {
  co_await NextFrame(DestroyToken());
  Close(Status::SUCCESS_CLOSE);
  if (_onEndCallback) _onEndCallback();
}

}  // namespace ostrel
