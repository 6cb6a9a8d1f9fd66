// Toggles that belong together: any number of them on, or exactly one.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class BaseToggleButton;

class BaseToggleGroup : public Component {
  OSTREL_COMPONENT(BaseToggleGroup, Component)

 public:
  enum class GroupType { SELECT_ONE = 1, UNLIMITED = 99 };

  // Takes the toggles' change callbacks over, and selects.
  void Initialize(int selectId) { Initialize(std::vector{selectId}); }
  void Initialize(const std::vector<int>& selectIds);
  // The toggle joins in at the next Initialize.
  void AddToggleButton(const Ref<BaseToggleButton>& toggleButton);
  // May run more than once for one press.
  void SetCallback(std::function<void()> callback) { _onChange = std::move(callback); }

  void SetSelectedId(int id) { SetSelectedIds({id}); }
  void SetSelectedIds(const std::vector<int>& ids);
  void SetOnOff(int id, bool isOn);

  // 0 when nothing is on, and in a group that allows several.
  int GetSelectedId() const;
  std::vector<int> GetSelectedIdList() const;
  std::vector<Ref<BaseToggleButton>>& GetAllToggleButton() { return _toggleButtonList; }

 private:
  void OnToggleChanged(const Ref<BaseToggleButton>& changed);

  GroupType _type = GroupType::SELECT_ONE;
  std::vector<Ref<BaseToggleButton>> _toggleButtonList;
  std::function<void()> _onChange;
};

}  // namespace ostrel
