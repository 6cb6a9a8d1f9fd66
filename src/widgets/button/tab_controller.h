// A tab bar, whose tabs are made from names or written in the template.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class BadgeUnit;
class TabButtonUnit;

class TabController : public Component {
  OSTREL_COMPONENT(TabController, Component)

 public:
  struct InitData {
    // Without names, the tabs are the bar's children.
    std::optional<std::vector<std::string>> tabButtonNameList;
    int initIndex = 0;
    // Called when a tab other than the current one is pressed.
    std::function<void(int index)> onClickTab;
  };

  using Component::SetActive;

  void Initialize(InitData initData);
  void SetSelected(int id);
  int CurrentIndex() const { return _currentIndex; }

  // Empty for a tab that does not exist.
  Ref<BadgeUnit> GetTabBadgeUnit(int id) const;
  void SetActive(int index, bool isActive);

 private:
  virtual bool AnswersCurrentTab() const { return false; }
  bool HasTab(int index) const { return index >= 0 && index < std::ssize(_tabButtonList); }
  void CreateTabObje(const std::vector<std::string>& names);
  void AdoptChildren();
  void OnClickTab(int id);

  Ref<Node> _originalParent;
  Ref<TabButtonUnit> _tabButtonUnitLeft;
  Ref<TabButtonUnit> _tabButtonUnitMiddle;
  Ref<TabButtonUnit> _tabButtonUnitRight;
  Ref<Node> _instantiateParent;
  Vec2 _buttonSize;
  std::vector<Ref<TabButtonUnit>> _tabButtonList;
  InitData _initData;
  int _currentIndex = 0;
};

}  // namespace ostrel
