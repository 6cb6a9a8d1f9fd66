// The history tab of the profile: how long the player has been a fan, what she has collected and
// played, and her favourite groups and songs, which on her own profile open their editors.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "mypage/profile_top_scheduler.h"

namespace ostrel {

class BaseButton;
class BaseRichText;
class Image;
class ProfileTopTagValueUnit;

class ProfileTopHistoryContent : public Component {
  OSTREL_COMPONENT(ProfileTopHistoryContent, Component)

 public:
  struct FavoriteGroup {
    Ref<BaseButton> _button;
    Ref<Image> _logo;
    Ref<Node> _notSetUser;
    Ref<Node> _notSetOther;

    Task<> SetGroup(int memberGroupId, bool isUser, CancellationToken ct);
  };
  struct FavoriteMusic {
    Ref<BaseButton> _button;
    Ref<Image> _jacket;
    Ref<Node> _notSetUser;
    Ref<Node> _notSetOther;

    Task<> SetJacket(int musicId, bool isUser, CancellationToken ct);
  };

  Task<> Initialize(std::shared_ptr<ProfileTopSceneContext> context, CancellationToken ct);
  void HistorySetting();
  std::pair<int, int> CalculateFanHistory() const;
  void ReleaseCountSetting();
  void MusicCountSetting();
  Task<> UpdateFavoriteGroup(CancellationToken ct);
  Task<> UpdateFavoriteMusic(CancellationToken ct);

  Task<> OnClickFavoriteGroup(int index);
  Task<> OnClickFavoriteMusic(int index);

 private:
  void OnUserInfoChanged();

  Ref<BaseRichText> _fanHisotryText;
  Ref<ProfileTopTagValueUnit> _eventCount;
  std::vector<Ref<BaseRichText>> _releaseCountTexts;
  std::vector<Ref<ProfileTopTagValueUnit>> _clearMusicCounts;
  std::vector<Ref<ProfileTopTagValueUnit>> _fullComboMusicCounts;
  std::vector<Ref<ProfileTopTagValueUnit>> _perfecFullComboMusicCounts;
  std::vector<FavoriteGroup> _favoriteGroups;
  std::vector<FavoriteMusic> _favoriteMusics;

  std::shared_ptr<ProfileTopSceneContext> _context;
};

}  // namespace ostrel
