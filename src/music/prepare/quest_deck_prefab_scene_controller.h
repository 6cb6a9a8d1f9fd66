// The last page before a live: the deck, the boost, auto play, and the start.
#pragma once

#include <functional>

#include "data/master/music_tables.h"
#include "data/master/song_score_data.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseButton;
class BaseFocusOnScrollView;
class BaseRichText;
class Image;
class MusicAttributeInfo;
class OnOffButton;
struct QuestDeckSceneContext;
struct UserDeckModel;
namespace DeckUtil {
struct DeckScoreData;
}

class QuestDeckPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(QuestDeckPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;
  // The song's preview is this page's music.
  Task<> PlayBgm() override { return {}; }
  Task<> PlayPreview();
  Task<> ShowSpecialLiveCost();
  int Difficult() const;
  bool IsSpecialLive() const;

  void UpdateDeck();
  void OnChangeDeck(int index);
  void OnSelectedOtherDeck(int deckNo);
  DeckUtil::DeckScoreData PowerOf(const UserDeckModel& deck) const;
  int CalculateBaseScore(int deckTotalScore) const;
  int CalculateScore(const UserDeckModel& deck) const;

  void UpdateSelectedBoostValue();
  void UpdateStaminaConsumed();
  void OnClickBoost();
  void OnChangeBoost(int boostId);
  void OnClickLiveSetting();

  // In quest_deck_auto_play.cpp.
  void InitializeAutoPlay();
  bool IsCleared() const;
  int GetAutoCountMax() const;
  void CheckAutoPlayCount();
  void UpdateAutoSettingView();
  void OnChangeAutoOnOffButton(bool isOn);
  void OnClickAuto();
  void OnChangeAutoCount(int count);

  Task<AssetPtr<SongScoreData>> LoadChart();
  Task<> ShowChartError();

  // In quest_deck_start.cpp.
  Task<> OnClickStart();
  // False means that the start is off and the player has already been given the reason in a popup
  // or a toast.
  Task<bool> Validate();
  // The callback receives the chosen speed, either at once or later from the speed view.
  Task<> NotesSpeedSetting(std::function<void(float)> callback);
  Task<> StartInGame(float speed);

  Ref<Image> _imageBg;
  Ref<MusicAttributeInfo> _musicAttributeInfo;
  Ref<BaseFocusOnScrollView> _scroll;
  Ref<OnOffButton> _autoOnOffButton;
  Ref<BaseButton> _autoSettingButton;
  Ref<BaseRichText> _textAutoCount;
  Ref<Node> _autoDisableObj;
  Ref<Node> _boostObj;
  Ref<BaseRichText> _textBoost;
  Ref<Node> _startButton;
  Ref<Node> _staminaIcon;
  Ref<BaseRichText> _textStaminaConsumed;
  Ref<Node> _eventSpecialLiveButton;
  Ref<Image> _imageEventItem;
  Ref<BaseRichText> _eventSpecialLiveConumed;

  std::shared_ptr<QuestDeckSceneContext> _context;
  // Set in OnCreate before the first UpdateDeck. PowerOf and PlayPreview dereference it unchecked.
  DtoPtr<DTOMusic> _dtoMusic;
  // Null when the chart could not be read. CalculateScore then gives 0, and Validate refuses to
  // start.
  AssetPtr<SongScoreData> _songScoreData;
  // A deck number, not a position in the list; DeckCellIndex turns it into one.
  int _deckNo = 0;
  int _boostId = 0;  // 0 for none.
  // Copied into the live's context at the start.
  bool _isAutoOn = false;
  int _autoPlayCount = 1;
  // Stays 0 unless the live is a special one, as does the count below.
  int _eventSpecialLiveItemId = 0;
  // The number owned when the page was built, which Validate compares with the price.
  int _eventStaminaItemNumber = 0;
  // A second tap must neither open the speed view twice, nor pay for the live twice.
  bool _isChecking = false;
  // Separate from _isChecking because the speed view calls StartInGame later, when OnClickStart
  // may have ended and cleared its own flag.
  bool _isStarting = false;
};

}  // namespace ostrel
