/*
 * Draws one mission of the list as cleared, current or locked, with its text and reward icons.
 * Show sets up the whole cell when it receives a different mission and leaves both animation nodes
 * off; ClearAnimation and OpenAnimation switch them on afterwards.
 */
#include "music/score_mission/score_mission_cell.h"

#include <string>

#include "data/master/music_tables.h"
#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr Vec2 kPlainFrame{690, 120};
constexpr Vec2 kWideFrame{830, 120};

}  // namespace

OSTREL_REGISTER(ScoreMissionCell, _frameRect, _gradationBgObj, _textId, _textMission, _iconUnitList,
                _currentFrame, _buttonChallenge, _lock, _clear, _clearAnimationGo, _openAnimationGo,
                OnClickChallenge);

std::string ScoreMissionText(const DTOScoreMissionDetail& mission) {
  const std::string text =
      Replace(MasterDataAccessor::scoreMissionType.Get(mission.scoreMissionTypeId)->content,
              "[score]", std::to_string(mission.score));
  // A musicId of 0 means that the mission names no song, so the music table must not be asked for
  // one.
  if (mission.musicId == 0) return text;
  return Replace(text, "[musicId]", MasterDataAccessor::music.Get(mission.musicId)->name);
}

// The flags in data are applied only when the mission's id differs from the one already shown.
void ScoreMissionCell::Show(const Data& data) {
  const DTOScoreMissionDetail& mission = *data.master;
  // A redraw of the list must not cut an animation short.
  if (std::exchange(_missionId, mission.id) == mission.id) return;

  const bool isPlain = mission.scoreMissionTypeId == static_cast<int>(ScoreMissionType::AnySong);
  _frameRect->SetSizeDelta(isPlain ? kPlainFrame : kWideFrame);
  _gradationBgObj->SetActive(!isPlain);
  _textId->SetText(std::to_string(mission.id));
  _textMission->SetText(ScoreMissionText(mission));

  // Only a mission that is neither cleared nor locked gets the highlight and the challenge button.
  const bool isCurrent = !data.isClear && !data.isLock;
  _buttonChallenge->SetActive(isCurrent);
  _currentFrame->SetActive(isCurrent);
  _lock->SetActive(data.isLock);
  // While the clear animation is still to come the mark stays hidden, so that it does not give the
  // result away.
  _clear->SetActive(data.isClear && !data.isClearAnimation);
  _clearAnimationGo->SetActive(false);
  _openAnimationGo->SetActive(false);
  ShowRewards(mission.rewards);
}

void ScoreMissionCell::ShowRewards(const std::string& rewards) {
  const auto list = DataConvertUtil::RewardList(rewards, true).rewardList;
  // Walks the icon slots, not the rewards. With 3 slots, 2 rewards leave the third hidden, and a
  // fourth reward would not be shown.
  for (std::size_t i = 0; i < _iconUnitList.size(); ++i) {
    _iconUnitList[i]->SetActive(i < list.size());
    if (i < list.size()) _iconUnitList[i]->SetData(list[i], {});
  }
}

// Call it after Show, which switches this node off when it sets up a new mission.
void ScoreMissionCell::ClearAnimation() {
  _clearAnimationGo->SetActive(true);
}

void ScoreMissionCell::OpenAnimation() {
  _openAnimationGo->SetActive(true);
}

}  // namespace ostrel
