/*
 * Asks the player the small questions of a story and hands the answer to callbacks given
 * beforehand. In the next-read and skip popups the positive button only raises a flag, and OnClose
 * reads that flag to choose what runs, so SetData has to come before any close. The download popup
 * works differently: its buttons run their callbacks themselves and then close. NextReadMessage
 * supplies the wording for both next-read popups.
 */
#include "story/player/story_play_popups.h"

#include "data/common/appli_enum/stories.h"
#include "data/master/message_tables.h"
#include "data/master/story_tables.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "service/core/string_util.h"
#include "story/story_play_scheduler.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(StoryNextReadPopup, _textMessage);
OSTREL_REGISTER(StoryNextReadWithRewardPopup, _iconUnit, _textRewardName, _textMessage);
OSTREL_REGISTER(StorySkipPopup);
OSTREL_REGISTER(StoryDataDownloadPopup, _textDownloadSizeNoVoice, _textDonwloadSize, OnClickCancel,
                OnClickNoVoice, OnClickVoice);

std::string NextReadMessage(const StoryPlaySceneContext& next) {
  if (static_cast<AppliEnum::StoryType>(next.typeId) == AppliEnum::StoryType::ARTIST) {
    const auto& chapters = MasterDataAccessor::storyMainChapter;
    const auto& artists = MasterDataAccessor::storyMainArtist;
    // Both tables have two levels, so the outer key is tested before the id inside it, and both
    // rows must be there before Find is used. A story of another type, or one with a row missing,
    // gets the plain question at the end.
    if (chapters.IsExists(next.partId) && chapters.IsExistsId(next.partId, next.chapterId) &&
        artists.IsExists(next.chapterId) && artists.IsExistsId(next.chapterId, next.episodeId)) {
      const auto chapter = chapters.Find(next.partId, next.chapterId);
      const auto story = artists.Find(next.chapterId, next.episodeId);
      return MessageClientMasterAccessor::GetFormatMessage(
          MessageId::kReadNextStory, chapter->chapter, story->storyNo, story->title);
    }
  }
  return "続けて読みますか？";
}

void StoryNextReadPopup::SetData(const StoryPlaySceneContext& nextStoryInfo,
                                 Callback cancelCallback, Callback okCallback) {
  _okCallback = std::move(okCallback);
  _cancelCallback = std::move(cancelCallback);
  // A popup that is set up again must not keep the answer from an earlier use.
  _isOk = false;
  _textMessage->SetText(NextReadMessage(nextStoryInfo));
}

Task<> StoryNextReadPopup::OnClickPositive() {
  // Raised before the base handler runs, so that an OnClose reached from within it already finds
  // the answer.
  _isOk = true;
  co_await BasePopup::OnClickPositive();
}

Task<> StoryNextReadPopup::OnClose(CloseType /*closeType*/) {
  CallIfSet(_isOk ? _okCallback : _cancelCallback);
  co_return;
}

// The parameters are taken by value because the coroutine's frame must own them across the wait
// for the icon, even when the caller does not await the task. Callbacks and texts are set before
// that wait, so they don't depend on the icon's loading.
Task<> StoryNextReadWithRewardPopup::SetData(RewardModel rewardModel,
                                             StoryPlaySceneContext nextStoryInfo,
                                             Callback cancelCallback, Callback okCallback) {
  _okCallback = std::move(okCallback);
  _cancelCallback = std::move(cancelCallback);
  _isOk = false;
  _textMessage->SetText(NextReadMessage(nextStoryInfo));
  const auto rewardType = static_cast<RewardType>(rewardModel.type);
  _textRewardName->SetFormatText(
      "{0}×{1}", RewardUtil::GetRewardName(rewardType, rewardModel.masterId, rewardModel.eventId),
      rewardModel.number);
  co_await _iconUnit->SetData({.rewardType = rewardType,
                               .masterId = rewardModel.masterId,
                               .count = rewardModel.number,
                               .eventId = rewardModel.eventId});
}

Task<> StoryNextReadWithRewardPopup::OnClickPositive() {
  _isOk = true;
  co_await BasePopup::OnClickPositive();
}

Task<> StoryNextReadWithRewardPopup::OnClose(CloseType /*closeType*/) {
  CallIfSet(_isOk ? _okCallback : _cancelCallback);
  co_return;
}

void StorySkipPopup::SetData(Callback callBack) {
  _callBack = std::move(callBack);
  _isSkip = false;
}

// Works with OnClose as in the next-read popups, except that there is no cancel callback: closing
// without confirming runs nothing.
Task<> StorySkipPopup::OnClickPositive() {
  _isSkip = true;
  co_await BasePopup::OnClickPositive();
}

Task<> StorySkipPopup::OnClose(CloseType /*closeType*/) {
  if (_isSkip) CallIfSet(_callBack);
  co_return;
}

std::string StoryDataDownloadPopup::DownloadSizeText(std::int64_t size) {
  // Zero and negative sizes both mean nothing to fetch. From 1 byte up, the readable size follows
  // "およそ ".
  if (size < 1) return "ダウンロードなし";
  return "およそ " + Vyn::StringUtil::GetBytesReadable(size, "F2");
}

// The full size comes before the size without voices, but the callbacks come in the opposite
// order. Both sizes have the same type, and so do both callbacks, so the compiler won't notice a
// swapped pair.
void StoryDataDownloadPopup::SetData(std::int64_t downloadSizeFull,
                                     std::int64_t downloadSizeNoVoice, Callback onClickNoVoice,
                                     Callback onClickVoice) {
  _onClickNoVoice = std::move(onClickNoVoice);
  _onClickVoice = std::move(onClickVoice);
  SetDownloadSize(_textDownloadSizeNoVoice, downloadSizeNoVoice);
  SetDownloadSize(_textDonwloadSize, downloadSizeFull);
}

void StoryDataDownloadPopup::SetDownloadSize(const Ref<BaseRichText>& text, std::int64_t size) {
  text->SetText(DownloadSizeText(size));
}

// Neither choice's callback runs here, and Close gets false where the two download buttons pass
// true.
void StoryDataDownloadPopup::OnClickCancel() {
  Close(false);
}

void StoryDataDownloadPopup::OnClickNoVoice() {
  // The callback is called before the popup is told to close.
  CallIfSet(_onClickNoVoice);
  Close(true);
}

void StoryDataDownloadPopup::OnClickVoice() {
  CallIfSet(_onClickVoice);
  Close(true);
}

}  // namespace ostrel
