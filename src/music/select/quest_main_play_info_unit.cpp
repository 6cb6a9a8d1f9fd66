/*
 * Shows the player's record of one song and difficulty, in a frame that is switched off when there
 * is no song. The score and the ranks come from a single lookup, and a song without a record shows
 * a score of 0.
 */
#include "music/select/quest_main_play_info_unit.h"

#include "data/rules/music_util.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "music/play_rank_icon_unit.h"
#include "widgets/animation_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(QuestMainPlayInfoUnit, _playInfoAnimCtrl, _playInfoFrameObj, _scoreRank, _comboRank,
                _clearRank, _textHighScore);

void QuestMainPlayInfoUnit::UpdateView(int musicId, int difficult) {
  _playInfoFrameObj->SetActive(musicId >= 1);
  // The ranks and the score keep their last values here.
  if (musicId < 1) return;
  const auto record = ServerData::userMusic->GetByMusicIdAndDifficult(musicId, difficult);
  const MusicRankInfo ranks = MusicUtil::GetRankInfo(record);
  _scoreRank->SetRank(ranks.scoreRank);
  _comboRank->SetRank(ranks.comboRank);
  _clearRank->SetRank(ranks.clearRank);
  _textHighScore->SetText(record ? record->highScore : 0);
}

void QuestMainPlayInfoUnit::InAnimation() {
  _playInfoAnimCtrl->SetTrigger("in");
}

}  // namespace ostrel
