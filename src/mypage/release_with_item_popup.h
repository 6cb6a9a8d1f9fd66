// Offers to release something by spending items.
#pragma once

#include <string>

#include "data/rules/release_conditions_util.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;

class ReleaseWithItemPopup : public BasePopup {
  OSTREL_COMPONENT(ReleaseWithItemPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/releasewithitempopup_prefab";

  struct Data {
    std::string releaseConditions;
    // May be empty.
    std::string releaseTargetName;
    // The request is the caller's.
    Callback onClickOk;
  };

  void Initialize(Data data);

 private:
  // The first item that the conditions ask for; all 0 without one.
  static ReleaseConditionsUtil::ItemInfo GetRequireItemInfo(std::string_view releaseConditions);
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _textDescription;
  // {0} is the item, and {1} what is released, with its particle.
  std::string _baseText;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
  Ref<Node> _shortAlertObj;
  Ref<BaseRichText> _textShortMessage;
  std::string _baseTextShort;

  Data _data;
};

}  // namespace ostrel
