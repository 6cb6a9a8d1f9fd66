// A completed trade: the two members and the items that each handed over, swapped before the
// player's eyes. A tap closes it once the swap has played.
#pragma once

#include "circle/circle_doors.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class Image;

class GuildTradeSuccessPrefabViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(GuildTradeSuccessPrefabViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/guild/trade/view/guildtradesuccessviewcontent_prefab";
  static constexpr int kSeries = 101;

  // The first member of the table, who stands in for a member id of 0.
  static int DefaultMemberId();
  void OnClickClose();

 protected:
  Task<> OnCreate() override;

 private:
  Ref<Image> _selfItemImage;
  Ref<Image> _otherItemImage;
  Ref<Image> _selfMemberImage;
  Ref<Image> _selfMemberChangeImage;
  Ref<Image> _otherMemberImage;
  Ref<Image> _otherMemberChangeImage;
  Ref<AnimationController> _tradeAnimation;
  Ref<Node> _touchMaskObj;
};

}  // namespace ostrel
