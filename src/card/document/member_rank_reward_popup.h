// The rewards of a member's ranks, one row a rank, with those that she has reached marked.
#pragma once

#include "data/master/grade_tables.h"
#include "engine/core/ref.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class ScrollRectView;

class MemberRankRewardPopup : public BasePopup {
  OSTREL_COMPONENT(MemberRankRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/memberrankrewardpopup/memberrankrewardpopup_prefab";

  void Initialize(int memberId, int nowRank);
  void InitializeRewardList(const DtoVector<DTOGradeMemberReward>& rows, int nowRank);

 private:
  Ref<ScrollRectView> _scrollRectView;
};

}  // namespace ostrel
