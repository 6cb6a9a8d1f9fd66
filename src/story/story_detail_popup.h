// What a story holds before it is read: its title, who appears, its season, what reading it pays
// and the songs that it releases. The episode lists and the members' story lists open it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/doors/story_doors.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;
class Image;
class ScrollRect;

class StoryDetailReleaseMusicUnit : public Component {
  OSTREL_COMPONENT(StoryDetailReleaseMusicUnit, Component)

 public:
  Task<> SetJacketImage(int musicId);

 private:
  Ref<Image> _imageJacket;
};

class StoryDetailPopup : public BasePopup {
  OSTREL_COMPONENT(StoryDetailPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/storydetail/storydetailpopup_prefab";

  using Data = StoryDetailPopupData;

  // Once the popup is open.
  void Initialize(Data data);
  Task<> SetMusicReleaseInfo(std::optional<std::vector<int>> musicIds);
  Task<> CreateCharacterIcons(std::string strMemberId);
  Task<> CreateRewardIcons(std::string rewardStr);
  // A negative id loads nothing.
  Task<> LoadMemberIcon(int memberId, Ref<Image> targetImage);

 private:
  Task<> OnOpen() override;

  Ref<ScrollRect> _scrollRect;
  Ref<BaseRichText> _storyTitleText;
  Ref<BaseRichText> _seasonText;
  Ref<Node> _musicReleaseInfo;
  Ref<Node> _musicReleaseListRoot;
  Ref<StoryDetailReleaseMusicUnit> _musicReleaseListPrefab;
  Ref<Node> _memberIconRoot;
  Ref<Node> _rewardIconRoot;
  Ref<IconUnitComponent> _rewardIconPrefab;
};

}  // namespace ostrel
