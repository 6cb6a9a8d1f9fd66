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
  save.drawSent.reset();
  Save();
}

void LocalSaveGachaDraw::Forget() {
  if (Instance().gachaId == 0 && !Instance().redrawSent && !Instance().drawSent) return;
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

void LocalSaveGachaDraw::MarkDrawSent(std::string playerId, GachaDrawSent draw) {
  LocalSaveGachaDraw& save = Instance();
  // A redraw that is still to be committed stays the one that the next start shows.
  if (save.gachaId != 0 && save.playerId == playerId) return;
  save = {};
  save.playerId = std::move(playerId);
  save.drawSent = std::move(draw);
  Save();
}

}  // namespace ostrel
