// Lists the skills of a deck's cards, the centre's first.
#pragma once

#include <vector>

#include "music/deck/skill_list_cells.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class ScrollRect;

class SkillListPopup : public BasePopup {
  OSTREL_COMPONENT(SkillListPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "common/prefabs/popup/skilllistpopup/skilllistpopup_prefab";

  struct Data {
    Row<UserDeckModel> userDeck;
  };

  Task<> Initialize(Data data);
  // Empty slots are left out.
  static std::vector<SkillListCardCell::Data> GetCardSkillDatas(const UserDeckModel& deck);

 private:
  Task<> OnOpen() override;
  Task<> CreateCell(Row<UserDeckModel> deck);

  Ref<Node> _cellRoot;
  Ref<SkillListCardCell> _cellPrefab;
  Ref<ScrollRect> _scrollRect;
  Ref<Node> _noneObj;
};

}  // namespace ostrel
