// A song's credits, and the singers of its other versions.
#pragma once

#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Image;
class ScrollRect;

class MusicInfoPopup : public BasePopup {
  OSTREL_COMPONENT(MusicInfoPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/musicinfopopup/musicinfopopup_prefab";

  // Must run before the popup opens, because it locks the scrolling that OnOpen releases.
  void Initialize(int musicId);

 private:
  Task<> OnOpen() override;

  Ref<ScrollRect> _scrollRect;
  Ref<Image> _jacket;
  Ref<BaseRichText> _textTitle;
  Ref<BaseRichText> _textDetail;
  // The singer found from the song id alone, the same name as in the credits.
  Ref<BaseRichText> _textOriginal;
  // One singer per line, leaving out versions marked as original.
  Ref<BaseRichText> _textAnother;
  // Shown only when the song has more than one version.
  Ref<Node> _anotherObj;
};

}  // namespace ostrel
