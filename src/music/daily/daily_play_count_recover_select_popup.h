// Lists the offers that restore daily plays.
#pragma once

#include <functional>

#include "data/api/models/shop_models.h"
#include "data/master/shop_tables.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Image;

class RecoverUnit : public Component {
  OSTREL_COMPONENT(RecoverUnit, Component)

 public:
  using Choice = std::function<void(DtoPtr<DTOShopQuest>)>;

  // `model` is null for an offer that was never bought.
  Task<> Initialize(DtoPtr<DTOShopQuest> master, Row<UserShopQuestCounterModel> model,
                    Choice callback);
  void OnClick() { _callback(_master); }

 private:
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textPrice;
  Ref<BaseRichText> _textCount;
  Ref<Image> _icon;
  Ref<Node> _countObj;
  Ref<Node> _soldOutObj;
  DtoPtr<DTOShopQuest> _master;
  Choice _callback;
};

class DailyPlayCountRecoverSelectPopup : public BasePopup {
  OSTREL_COMPONENT(DailyPlayCountRecoverSelectPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/music_list/popup/daily_play_count_recover_select_popup/"
      "dailyplaycountrecoverselectpopup_prefab";

  // A choice calls back, and closes the popup.
  void Initialize(const Rows<UserShopQuestCounterModel>& userShopQuestCounters,
                  RecoverUnit::Choice callback);

 private:
  Ref<Node> _listParent;
  Ref<RecoverUnit> _prefab;
  Ref<Node> _emptyLayer;
};

}  // namespace ostrel
