/*
 * Draws one song in a cell and skips work that would change nothing. UpdateContent compares the
 * record with what was drawn last, and either redraws through UpdateView or refreshes only the
 * marks and the jacket. The jacket loads apart from the texts, and a newer load takes the place of
 * an older one. UpdateView can also be awaited directly, with a token of the caller's own.
 */
#include "music/select/music_cell.h"

#include "data/rules/data_convert_util.h"
#include "data/rules/music_util.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "music/play_rank_icon_unit.h"
#include "music/song_level.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/animation_controller.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/auto_scroll_text.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Layouts may leave these nodes out.
void Show(const Ref<Node>& node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

OSTREL_REGISTER(MusicCell, _scrollAnimator, _frameAnimCtrl, _imageJacket, _unknownJacket,
                _textTitle, _textLvel, _rankInfo, _scoreRank, _comboRank, _clearRank, _rewardInfo,
                _rewardIconUnitList, _iconNew, _iconEventLive, _iconEventSpecialLive, _iconLock,
                OnClick);

// The wheel refreshes every cell whenever the selection moves, so most calls change nothing.
void MusicCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  _data = std::dynamic_pointer_cast<Data>(itemData);
  // The first cell to see the flag takes it off the shared record. Another cell with the same
  // record redraws only when its content differs.
  const bool isForced = std::exchange(_data->isForceUpdate, false);
  const Content content{_data->MusicId(), _data->difficult, _data->rewards};
  // Chapters without a song all have id 0 and their titles are not part of Content, so they are
  // redrawn each time.
  if (isForced || !_data->dtoMusic || content != _drawn) {
    UpdateView(_data);
  } else {
    UpdateMarks(*_data);
    UpdateJacket(_data->MusicId(), {});
  }
}

void MusicCell::UpdatePosition(float position) {
  if (_scrollAnimator->IsActiveAndEnabled()) _scrollAnimator->Play("scroll", position);
  // Zero speed holds the pose, so the clip moves only as the wheel gives a new position.
  _scrollAnimator->SetSpeed(0);
}

Task<> MusicCell::UpdateView(DataPtr data, CancellationToken cancellation) {
  const int musicId = data->MusicId();
  _drawn = {musicId, data->difficult, data->rewards};
  const bool hasRewards = !data->rewards.empty();
  Show(_rankInfo, !hasRewards);
  Show(_rewardInfo, hasRewards);
  if (hasRewards) {
    UpdateRewardInfo(_rewardIconUnitList, data->rewards);
  } else if (_rankInfo) {
    // The three rank icons are used unchecked, so a layout with _rankInfo needs them as well.
    UpdateRankInfo(musicId, data->difficult);
  }
  _textLvel->SetText(data->dtoMusic ? LevelText(SongLevel(musicId, data->difficult)) : "?");
  _textTitle->SetText(data->dtoMusic ? data->dtoMusic->name : data->chapterTitle);
  UpdateMarks(*data);
  // The texts and marks are already set when the task is returned, and only the jacket is still to
  // come.
  return UpdateJacket(musicId, std::move(cancellation));
}

void MusicCell::UpdateRankInfo(int musicId, int difficult) {
  const MusicRankInfo ranks =
      MusicUtil::GetRankInfo(ServerData::userMusic->GetByMusicIdAndDifficult(musicId, difficult));
  _scoreRank->SetRank(ranks.scoreRank);
  _comboRank->SetRank(ranks.comboRank);
  _clearRank->SetRank(ranks.clearRank);
}

void MusicCell::UpdateMarks(const Data& data) {
  const auto isEventLive = [&](AppliEnum::EventLiveType type) {
    return data.eventLiveData && data.eventLiveData->eventLiveType == type;
  };
  Show(_iconNew, data.isNew);
  Show(_iconLock, data.isLock || !data.dtoMusic);
  Show(_iconEventLive, isEventLive(AppliEnum::EventLiveType::NORMAL));
  Show(_iconEventSpecialLive, isEventLive(AppliEnum::EventLiveType::SPECIAL));
}

Task<> MusicCell::UpdateJacket(int musicId, CancellationToken cancellation) {
  _unknownJacket->SetActive(musicId == 0);
  // Compares with the jacket that has arrived. One still loading does not count, and its load is
  // started anew.
  if (musicId != 0 && musicId == _currentJacketImageId) co_return;

  const CancellationToken load = _jacketLoad.Renew({cancellation, DestroyToken()});
  // Stays 0 until the load has succeeded, so a cancelled one is not taken for a jacket that is
  // there.
  _currentJacketImageId = 0;
  _imageJacket->SetActive(false);
  // Comes after Renew, so that an earlier load is dropped and cannot cover the unknown jacket.
  if (musicId == 0) co_return;

  co_await LoaderMusic::LoadJacket(musicId, _imageJacket, load);
  _currentJacketImageId = musicId;
  _imageJacket->SetActive(true);
}

void MusicCell::OnClick() {
  // The copy keeps the record alive while the callback runs, even if the cell is given another
  // one.
  if (const DataPtr data = _data; data && data->onClick) data->onClick(data);
}

float MusicCell::GetFrameY() const {
  return _frameAnimCtrl->GetNode().WorldPosition().y;
}

void MusicCell::AwaitInAnimation() {
  _frameAnimCtrl->SetTrigger("hide");
}

void MusicCell::InAnimation() {
  _frameAnimCtrl->SetTrigger("in");
}

void MusicCell::ShowImmediate() {
  _frameAnimCtrl->SetTrigger("show_immediate");
}

void UpdateRewardInfo(const std::vector<Ref<IconUnitComponent>>& slots,
                      const std::string& rewards) {
  const auto list = DataConvertUtil::RewardList(rewards, true).rewardList;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // With three slots, two rewards fill the first two and hide the third. A fourth reward would
    // have no slot and is left out.
    slots[i]->SetActive(i < list.size());
    if (i < list.size()) slots[i]->SetData(list[i], {});
  }
}

}  // namespace ostrel
