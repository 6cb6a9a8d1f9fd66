// Chooses one of a few named entries, with a button to either side.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {
class BaseButton;
class BaseRichText;
}  // namespace ostrel

namespace ostrel::InGameSettingTabContant {

class SelectUnit : public Component {
  OSTREL_COMPONENT(SelectUnit, Component)

 public:
  struct SelectData {
    int id = 0;
    std::string name;
  };
  struct InitData {
    // Not empty.
    std::vector<SelectData> list;
    // An id that is not listed shows the first entry.
    int selectedId = 0;
    std::function<void(int id)> onChange;
  };

  void Initialize(InitData data);

 private:
  void OnClickPre() { Step(-1); }
  void OnClickNext() { Step(1); }
  void Step(int direction);
  void UpdateView();
  int LastIndex() const { return static_cast<int>(_data.list.size()) - 1; }

  Ref<BaseButton> _preButton;
  Ref<BaseButton> _nextButton;
  Ref<BaseRichText> _textSelected;

  InitData _data;
  int _currentIndex = 0;
};

}  // namespace ostrel::InGameSettingTabContant
