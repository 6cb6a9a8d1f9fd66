// A music filter with a fixed layout. The lists themselves use the general filter popup.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;
class BaseToggleGroup;
class ScrollRect;

class MusicFilterPopup : public BasePopup {
  OSTREL_COMPONENT(MusicFilterPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/quest/common/musicfilterpopup_prefab";

  // Meant for one call per popup, since each call adds another set of member toggles.
  void Initialize();
  void OnClickSelectAllCharactor();

  // Runs on confirmation and may be left empty. It carries no arguments.
  Callback OnClickOKCallback;

 private:
  Task<> OnOpen() override;
  void InitializeCharactorToggle();
  void OnClickOk() { CallIfSet(OnClickOKCallback); }

  Ref<BaseToggleGroup> _favoriteToggleGroup;
  Ref<BaseToggleGroup> _attributeToggleGroup;
  // Starts with nothing chosen, unlike the other groups, which start with everything on.
  Ref<BaseToggleGroup> _categoryToggleGroup;
  Ref<BaseToggleGroup> _playStatusToggleGroup;
  Ref<BaseToggleGroup> _characterToggleGroup;
  // The template for the member toggles; its clones are placed under the character group's node.
  Ref<BaseToggleButton> _baseToggleButtonPrefab;
  Ref<ScrollRect> _scrollRect;
};

}  // namespace ostrel
