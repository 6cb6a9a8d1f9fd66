#include "data/saves/local_save_gacha_draw.h"

namespace ostrel {

void LocalSaveGachaDraw::Keep(std::string playerId, int gachaId, int detailId, bool isFree,
                              Rows<RewardModel> rewards, std::string transactionId,
                              std::vector<GachaDrawSkillUp> skillUps, int drawCountBefore) {
  LocalSaveGachaDraw& save = Instance();
  save.playerId = std::move(playerId);
  save.gachaId = gachaId;
  save.detailId = detailId;
  save.isFree = isFree;
  save.rewards = std::move(rewards);
  save.transactionId = std::move(transactionId);
  save.skillUps = std::move(skillUps);
  save.drawCountBefore = drawCountBefore;
  save.redrawSent.reset();
  Save();
}

void LocalSaveGachaDraw::Forget() {
  if (Instance().gachaId == 0 && !Instance().redrawSent) return;
  Instance() = {};
  Save();
}

void LocalSaveGachaDraw::MarkRedrawSent(const std::string& playerId, GachaRedrawSent redraw) {
  LocalSaveGachaDraw& save = Instance();
  // Only a draw that the device keeps would be shown again in the place of the one that the server
  // then holds; without one, a start after a kill shows no draw, and the player draws from the
  // gacha's page. Another player's draw is not this one's to show.
  if (save.gachaId == 0 || save.playerId != playerId) return;
  save.redrawSent = redraw;
  Save();
}

}  // namespace ostrel
