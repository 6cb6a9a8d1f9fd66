// A draw whose cards the player has not seen to the end, or whose redraw is not committed yet. A
// game that is killed meanwhile shows them again at its next home page; one killed while a redraw
// was on its way draws again there, since the server may hold cards that the device never saw.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "service/user/local_save_singleton.h"

namespace ostrel {

// A card of the draw that was new or rose in skill level; after a kill the store no longer knows.
struct GachaDrawSkillUp {
  int cardId = 0;
  int beforeSkillLevel = 0;  // 0 for a new card.
  int afterSkillLevel = 0;
  OSTREL_FIELDS(GachaDrawSkillUp, cardId, beforeSkillLevel, afterSkillLevel)
};

// A redraw that went out and whose answer has not come: the server may hold cards that the device
// has never seen, in the place of the draw that the device keeps.
struct GachaRedrawSent {
  int gachaId = 0;
  int detailId = 0;
  bool isFree = false;
  OSTREL_FIELDS(GachaRedrawSent, gachaId, detailId, isFree)
};

// A draw that went out and whose answer has not come: the server may have taken it, and the bytes
// that it sent bring the first answer again.
struct GachaDrawSent {
  int gachaId = 0;
  int detailId = 0;
  bool isFree = false;
  // How often the server had counted its option drawn before it: a count that has not risen since
  // means that the draw never came.
  int drawCountBefore = 0;
  // In Base64.
  std::string sentBytes;
  OSTREL_FIELDS(GachaDrawSent, gachaId, detailId, isFree, drawCountBefore, sentBytes)
};

struct LocalSaveGachaDraw : LocalSaveSingleton<LocalSaveGachaDraw> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveGachaDraw";

  std::string playerId;
  int gachaId = 0;
  int detailId = 0;
  bool isFree = false;
  Rows<RewardModel> rewards;
  std::string transactionId;
  std::vector<GachaDrawSkillUp> skillUps;
  // Of a redraw: how often the server had counted its option drawn before the commit, which counts
  // one more. -1 when not known.
  int drawCountBefore = -1;
  std::optional<GachaRedrawSent> redrawSent;
  std::optional<GachaDrawSent> drawSent;
  OSTREL_FIELDS(LocalSaveGachaDraw, playerId, gachaId, detailId, isFree, rewards, transactionId,
                skillUps, drawCountBefore, redrawSent, drawSent)

  bool IsPending(const std::string& forPlayerId) const {
    return (gachaId != 0 || redrawSent || drawSent) && playerId == forPlayerId;
  }
  // Both save.
  static void Keep(std::string playerId, int gachaId, int detailId, bool isFree,
                   Rows<RewardModel> rewards, std::string transactionId,
                   std::vector<GachaDrawSkillUp> skillUps, int drawCountBefore);
  static void Forget();
  // Saves that a redraw goes out while a draw is kept; the draw that its answer brings is kept in
  // its place.
  static void MarkRedrawSent(const std::string& playerId, GachaRedrawSent redraw);
  // Saves that a draw goes out, unless a draw is kept: a draw whose answer comes, or which the next
  // start finds never taken, ends it.
  static void MarkDrawSent(std::string playerId, GachaDrawSent draw);
};

}  // namespace ostrel
