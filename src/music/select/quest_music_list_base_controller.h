// What the panels of the music select page share: the selection of a song, difficulty and version,
// the song's preview, and the way on to the deck.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/common/appli_enum/lives.h"
#include "music/select/music_cell.h"

namespace ostrel {

class BaseButton;
class DifficultSelectUnit;
class QuestMusicListButtonStart;
class QuestMusicListUnit;
class SelectedMusicInfo;
struct QuestMusicListSceneContext;

class QuestMusicListBaseController : public Component {
  OSTREL_COMPONENT(QuestMusicListBaseController, Component)

 public:
  using ContextPtr = std::shared_ptr<QuestMusicListSceneContext>;

  virtual void Initialize(ContextPtr context);
  void Hide();
  // No preview plays before this.
  void ResetLockPlayMusicFlag();

  Task<> OnClickVersion();
  Task<> OnClickReward();

 protected:
  // None while no song is selected, or the song lacks the difficulty.
  virtual std::optional<QuestStageMasterData> GetQuestStageMasterData() const = 0;
  // After the song or its version has changed, or the list has become empty.
  virtual void UpdateSelectedMusicInfo() = 0;
  virtual bool IsPlayEnable() const { return true; }
  virtual void UpdateStartButton();
  // What comes in together with the selected cell.
  virtual void InAnimationOfDetails();

  // Numbers the records and puts them on the wheel, with the first unless one has that chapter.
  void SetMusicList(std::vector<MusicCell::DataPtr> list, int initShowChapterId, bool isLoop);
  // A record at the selected difficulty, with the marks of an event live.
  MusicCell::DataPtr MakeCellData(int chapterId, int musicId) const;
  bool IsNewMusic(int musicId) const;
  void OnClickDifficultCommonProcess(int id);
  void UpdateVersionButton();
  Task<> UpdateMusicPlay();
  void StopMusicPlay();
  Task<> InAnimation(float delay);

  AppliEnum::QuestType _questType = AppliEnum::QuestType::MAIN;
  // A panel without songs has none of these.
  OptionalRef<QuestMusicListUnit> _musicListUnit;
  OptionalRef<SelectedMusicInfo> _selectedMusicInfo;
  OptionalRef<DifficultSelectUnit> _difficultSelectUnit;
  OptionalRef<BaseButton> _buttonMusicReward;
  OptionalRef<BaseButton> _versionButton;
  OptionalRef<BaseRichText> _textVersion;
  OptionalRef<Node> _versionDisableLayer;
  OptionalRef<QuestMusicListButtonStart> _buttonStart;
  OptionalRef<Node> _maskObj;

  ContextPtr _context;
  std::vector<MusicCell::DataPtr> _musicCellDataList;
  MusicCell::DataPtr _selectedMusicCellData;
  int _chapterId = 0;
  int _musicId = 0;
  int _difficult = 0;
  int _versionId = 0;
  bool _isActive = false;

 private:
  void OnSelectionChanged(int index);
  void Select(MusicCell::DataPtr data);
  Task<> OnClickMusicCell(MusicCell::DataPtr data);
  void OnVersionChosen(int versionId);
  Task<> OnClickStart();
  void GoToDeckSelect();

  // The selected version's sound is not on the device.
  bool _isDownloadMusicFile = false;
  bool _isLockPlayMusic = true;
  // Only the latest preview and the latest entrance go on, and neither once the panel is hidden.
  CancellationSource _preview;
  CancellationSource _entrance;
};

}  // namespace ostrel
