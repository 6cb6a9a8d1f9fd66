// The cards that give a bonus in a "basic" event, with their bonus at each skill level, the levels
// that the player's own copies have reached, and the total that the player's cards give.
#pragma once

#include <memory>
#include <vector>

#include "data/api/models/card_models.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class CardUnit;
class Image;
class Panel;
class Text;

struct EventBasicBonusCellData : ScrollRectViewItemData {
  std::shared_ptr<const UserCardModel> userCardModel;
  std::vector<int> percentByLevel;  // Entry k is the bonus at skill level k + 1.
  bool isPlayerOwn = false;
};

class EventBasicBonusCell : public ListCell<EventBasicBonusCellData> {
  OSTREL_COMPONENT(EventBasicBonusCell, ScrollRectViewCell)

 public:
  using Data = EventBasicBonusCellData;

  // The frame at position k stands for skill level k + 1; the last also for every level above.
  struct LvFrame {
    Ref<Text> levelText;
    Ref<Text> percentText;
    Ref<Panel> backImage;
  };

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;
  Task<> SetData(Data data);

  Ref<CardUnit> _cardUnit;
  Ref<Node> _grayMask;
  Ref<Text> _bonusText;
  Ref<Text> _cardNameText;
  std::vector<LvFrame> _lvFrames;
};

class EventBasicBonusPopup : public BasePopup {
  OSTREL_COMPONENT(EventBasicBonusPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/event/basic/common/prefabs/popup/bonus/eventbasicbonuspopup_prefab";

  struct Data {
    int eventId = 0;
  };

  // Opens it, then hands it the event.
  static Task<Ref<EventBasicBonusPopup>> Show(int eventId);

  // The cards and their bonuses, as the popup lists them.
  static std::vector<EventBasicBonusCell::Data> MakeRecords(int eventId);
  // The highest bonus among the levels that an owned card has reached; 0 for one not owned.
  static int CardBonus(const EventBasicBonusCell::Data& record);

  void Initialize() {}
  void SetData(Data data);

 private:
  Ref<ScrollRectView> _scrollView;
  Ref<Text> _totalText;
};

}  // namespace ostrel
