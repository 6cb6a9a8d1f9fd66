// Narrows the plaza's list. It edits a copy of the plaza's conditions and hands the new ones back.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "circle/facade/guild_requests.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;
class BaseToggleGroup;
class InputField;
class ScrollRect;

class GuildSearchPopup : public BasePopup {
  OSTREL_COMPONENT(GuildSearchPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/guildsearchpopup_prefab";
  using OnCallback = std::function<void(std::shared_ptr<GuildSearchInfo>)>;

  // Expected once per popup: the policy toggles are added on each call and earlier ones are not
  // removed.
  void Initialize(const GuildSearchInfo& conditions, OnCallback onCallback);

  std::vector<int> SelectAllActivityPolicy() const;
  // The id of the first toggle that is on in its group, or 0 when none is.
  int SelectAllJoinType() const;
  int SelectAllJoinNum() const;

 protected:
  Task<> OnCreate() override;
  Task<> OnOpen() override;
  Task<> OnClickPositive() override;

 private:
  void InitializeActivityPolicyGroup();
  void InitializeJoinTypeGroup();
  void InitializeJoinNumGroup();

  Ref<BaseToggleGroup> _toggleGroupActivityPolicy;
  Ref<BaseToggleGroup> _toggleGroupJoinType;
  Ref<BaseToggleGroup> _toggleGroupJoinNum;
  Ref<InputField> _inputFieldGuildName;
  // Template for the policy toggles, cloned once for each master row.
  Ref<BaseToggleButton> _baseToggleButton;
  Ref<ScrollRect> _scrollRect;

  // The conditions the popup was opened with; a confirmation builds a separate set from them.
  std::shared_ptr<GuildSearchInfo> _guildSearchInfo;
  OnCallback _onCallback;
};

}  // namespace ostrel
