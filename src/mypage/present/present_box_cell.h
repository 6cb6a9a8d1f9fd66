// One present in the box or in the history: its reward, its reason and its times.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/reward_models.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;

struct PresentBoxCellData : ScrollRectViewItemData {
  std::string id;
  int reasonId = 0;
  std::string message;
  int eventId = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int relationId = 0;
  int rewardNumber = 0;
  std::string rewardAddedAt;
  std::string receivedAt;
  std::string expiredAt;
  // None in the history.
  std::function<void(std::string)> actionReceive;

  static PresentBoxCellData From(const UserPresentModel& present);
};

class PresentBoxCell : public ListCell<PresentBoxCellData> {
  OSTREL_COMPONENT(PresentBoxCell, ScrollRectViewCell)

 public:
  using Data = PresentBoxCellData;

  // The reason's text: the present's own when it has one, but none without a reason row.
  static std::string ReasonText(const Data& data);
  // "あと3日", or "期限なし"; pink while fewer than two whole days remain.
  static std::string LimitText(const Data& data);
  static bool IsLimitNear(const Data& data);

 private:
  void Show(const Data& data) override;
  void OnClickReceive();

  Ref<IconUnitComponent> _icon;
  Ref<BaseRichText> _textName;
  Ref<BaseRichText> _textReasonMessage;
  // Only some templates have these.
  OptionalRef<BaseRichText> _textDateTime;
  OptionalRef<BaseRichText> _textLimite;
  OptionalRef<BaseRichText> _textReceivedDateTime;
};

}  // namespace ostrel
