#include "mypage/login_bonus/login_bonus_page.h"

#include "data/master/login_bonus_tables.h"
#include "engine/core/bind.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "mypage/login_bonus/login_bonus_content.h"
#include "mypage/login_bonus/login_bonus_scheduler.h"
#include "mypage/mypage_scheduler.h"
#include "shell/page/load_template.h"

namespace ostrel {

OSTREL_REGISTER(LoginBonusPrefabSceneController);

Task<> LoginBonusPrefabSceneController::OnCreate() {
  for (const auto& pending : GetSceneContext<LoginBonusSceneContext>()->loginBonusDataList)
    _playList.push(pending);
  return PlayNext();
}

Task<> LoginBonusPrefabSceneController::PlayNext() {
  // A second tap on the card that is being left would pass over the next one unseen.
  if (_isBuildingCard) return {};
  while (!_playList.empty()) {
    const auto pending = _playList.front();
    _playList.pop();
    // The server may know a bonus that these tables lack. Its rewards have been granted anyway.
    const auto bonus = MasterDataAccessor::loginBonus.Find(pending->bonusId);
    if (bonus && MasterDataAccessor::loginBonusReward.IsExists(bonus->id))
      return ShowCard(bonus, pending->day);
  }
  OnEndAllLoginBonus();
  return {};
}

Task<> LoginBonusPrefabSceneController::ShowCard(DtoPtr<DTOLoginBonus> bonus, int day) {
  const ScopedFlag building(_isBuildingCard);
  const auto theme = co_await LoadTemplate(
      Format("misc/prefabs/page/loginbonus/{0}_prefab", ToLower(bonus->theme)));
  const auto card = theme->Instantiate<LoginBonusBaseContent>(&GetNode());
  co_await card->Create(bonus, day);
  card->Play(Bind(this, &LoginBonusPrefabSceneController::PlayNext));
}

void LoginBonusPrefabSceneController::OnEndAllLoginBonus() {
  OpenPage<MypageScheduler>();
}

}  // namespace ostrel
