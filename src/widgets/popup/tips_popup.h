// The help of a screen: the pictures of one category of tips, a page each.
#pragma once

#include "engine/core/asset.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class BaseFocusOnScrollView;
class BaseRichTextButton;
class Image;
class Sprite;

struct TipsPage {
  AssetPtr<Sprite> sprite;
};

class TipsCell : public PagerCell<TipsPage> {
  OSTREL_COMPONENT(TipsCell, FocusOnCell)

  void Show(const TipsPage& page) override;

  Ref<Image> _image;
};

// The pictures of one category, in the table's order.
Task<std::vector<TipsPage>> LoadTipsPages(int categoryId);

class TipsPopup : public BasePopup {
  OSTREL_COMPONENT(TipsPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/tips/tipspopup_prefab";

  struct Data {
    int categoryId = 0;
    // The button leads through every page before it closes the popup.
    bool isForceShow = false;
  };

  void SetParameter(Data data) { _data = data; }
  void OnClickButton();

 private:
  Task<> OnCreate() override;
  void UpdateButton();

  Ref<BaseFocusOnScrollView> _scroll;
  Ref<Node> _empty;
  Ref<BaseRichTextButton> _button;
  Data _data;
  bool _isNext = false;
};

}  // namespace ostrel
