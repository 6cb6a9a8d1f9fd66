// The presents that were received, latest first.
#pragma once

#include "data/api/models/reward_models.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class ScrollRectView;

class PresentBoxHistoryPopup : public BasePopup {
  OSTREL_COMPONENT(PresentBoxHistoryPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/presentbox/presentboxhistorypopup_prefab";

  // Takes the whole history at once; an empty one hides the scroll view, shows _noneObj and reads
  // 0/100.
  void Initialize(Rows<UserPresentModel> presents);

 private:
  Ref<BaseRichText> _textCount;
  // Shown in place of the list when there are no presents.
  Ref<Node> _noneObj;
  Ref<ScrollRectView> _scrollRectView;
};

}  // namespace ostrel
