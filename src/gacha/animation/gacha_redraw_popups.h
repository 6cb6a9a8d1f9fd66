// The two questions of a gacha that may be drawn again: draw again, or keep these cards.
#pragma once

#include <functional>
#include <string>

#include "data/rules/gacha_draw.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;

class GachaRedrawConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(GachaRedrawConfirmPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/gacha/animation/popup/gacharedrawconfirmpopup_prefab";
  void Initialize(std::function<void()> onClickPositive, GachaUtil::ConsumeData consume = {}) {
    SetData(std::move(onClickPositive));
    SetConsume(consume);
  }
  void SetData(std::function<void()> onClickPositive) {
    _onClickPositive = std::move(onClickPositive);
  }
  // What keeping these cards spends, which the question names: nothing for a free draw.
  void SetConsume(GachaUtil::ConsumeData consume);
  // The question's second line for that cost.
  static std::string ConsumeMessage(GachaUtil::ConsumeData consume);

 private:
  Task<> OnClickPositive() override;
  std::function<void()> _onClickPositive;
  Ref<BaseRichText> _consumeText;
};

class GachaRedrawRetryPopup : public BasePopup {
  OSTREL_COMPONENT(GachaRedrawRetryPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/gacha/animation/popup/gacharedrawretrypopup_prefab";
  struct Data {
    bool isTutorial = false;
    std::function<void()> onClickPositive;
  };
  void Initialize(Data data) { SetData(std::move(data)); }
  void SetData(Data data);

 private:
  Task<> OnClickPositive() override;
  Ref<Node> _tutorialCaution;
  Data _data;
};

}  // namespace ostrel
