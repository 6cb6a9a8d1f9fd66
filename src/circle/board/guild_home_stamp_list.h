// The grid of the player's stamps, which the board's writing opens beside the text.
#pragma once

#include <functional>
#include <string>

#include "circle/board/guild_home_stamp_cell.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class GuildHomeStampList : public Component {
  OSTREL_COMPONENT(GuildHomeStampList, Component)

 public:
  // `onSelect` hears of the selected stamp's index, -1 for none; `onSuccess` runs after a post.
  void Initialize(std::function<void(int)> onSelect, std::function<void()> onSuccess);
  void SetStampList();
  void OnSelectStamp(int index, std::string stampName);
  Task<> OnEnterStamp(std::string stampName);
  // Posts the selected stamp.
  Task<> OnClickEnter();
  void OnClickOutTouchButton();

  int SelectedIndex() const { return _nowIndex; }
  const std::string& SelectedStamp() const { return _nowStampName; }
  Ref<GridView> Grid() const { return _gridView; }

 private:
  Ref<GridView> _gridView;
  int _nowIndex = -1;
  std::string _nowStampName;
  std::function<void(int)> _onSelect;
  std::function<void()> _onSuccess;
  bool _isSending = false;
};

}  // namespace ostrel
