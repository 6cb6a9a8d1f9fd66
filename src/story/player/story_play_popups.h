// The small questions of a story: whether to read on (with the reward just earned), whether to
// skip, and whether to download a story with or without voices.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/api/models/reward_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
struct StoryPlaySceneContext;

// The question of both next-read popups: chapter, episode and title for an artist story.
std::string NextReadMessage(const StoryPlaySceneContext& nextStoryInfo);

class StoryNextReadPopup : public BasePopup {
  OSTREL_COMPONENT(StoryNextReadPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/story/play/popup/storynextreadpopup_prefab";

  // Any close but the positive button's runs `cancelCallback`.
  void SetData(const StoryPlaySceneContext& nextStoryInfo, Callback cancelCallback,
               Callback okCallback);

 protected:
  Task<> OnClickPositive() override;
  Task<> OnClose(CloseType closeType) override;

 private:
  Ref<BaseRichText> _textMessage;
  Callback _okCallback;
  Callback _cancelCallback;
  bool _isOk = false;
};

class StoryNextReadWithRewardPopup : public BasePopup {
  OSTREL_COMPONENT(StoryNextReadWithRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/story/play/popup/storynextreadwithrewardpopup_prefab";

  // Ends when the icon is set.
  Task<> SetData(RewardModel rewardModel, StoryPlaySceneContext nextStoryInfo,
                 Callback cancelCallback, Callback okCallback);

 protected:
  Task<> OnClickPositive() override;
  Task<> OnClose(CloseType closeType) override;

 private:
  Ref<IconUnitComponent> _iconUnit;
  Ref<BaseRichText> _textRewardName;  // What the icon shows, in words: "{name}×{number}".
  Ref<BaseRichText> _textMessage;
  Callback _okCallback;
  Callback _cancelCallback;
  bool _isOk = false;
};

class StorySkipPopup : public BasePopup {
  OSTREL_COMPONENT(StorySkipPopup, BasePopup)

 public:
  // `callBack` runs only when the player confirms.
  void SetData(Callback callBack);

 protected:
  Task<> OnClickPositive() override;
  Task<> OnClose(CloseType closeType) override;

 private:
  Callback _callBack;
  bool _isSkip = false;
};

class StoryDataDownloadPopup : public BasePopup {
  OSTREL_COMPONENT(StoryDataDownloadPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/story/play/popup/storydatadownloadpopup_prefab";

  // "ダウンロードなし" below 1 byte.
  static std::string DownloadSizeText(std::int64_t size);

  void SetData(std::int64_t downloadSizeFull, std::int64_t downloadSizeNoVoice,
               Callback onClickNoVoice, Callback onClickVoice);
  void SetDownloadSize(const Ref<BaseRichText>& text, std::int64_t size);

  void OnClickCancel();
  void OnClickNoVoice();
  void OnClickVoice();

 private:
  Ref<BaseRichText> _textDownloadSizeNoVoice;
  Ref<BaseRichText> _textDonwloadSize;
  Callback _onClickNoVoice;
  Callback _onClickVoice;
};

}  // namespace ostrel
