// Shows a song's attributes in a popup.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class MusicAttributeInfo;

class MusicAttributeInfoPopup : public BasePopup {
  OSTREL_COMPONENT(MusicAttributeInfoPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/quest/common/musicattributeinfopopup_prefab";

  void Initialize(int musicId, int difficult);

 private:
  Ref<MusicAttributeInfo> _info;
};

}  // namespace ostrel
