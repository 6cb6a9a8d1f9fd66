// The character tab of a home page's design: two members, each in a home costume, and a background,
// chosen slot by slot and shown in a preview as the home page would.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/home_models.h"
#include "data/common/appli_enum/home.h"
#include "engine/core/asset.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class Image;
class Sprite;
class MypageSettingCharaPreview;

// One member entry of the character list. The callBack takes the same arguments as
// MypageSettingSelectChara::OnSelectedChara, the index in the list and then the member's id.
struct MypageSettingSelectCharaCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int memberId = 0;  // 0 for nobody.
  std::function<void(int index, int memberId)> callBack;
  // Separate from isSelect because the member that the page held and the one chosen now can
  // differ, so the two marks can sit on different cells.
  bool isSetting = false;
  bool isSelect = false;
};

// One costume of one member. It carries the member's id beside the costume's, while the callBack
// hands over just the index and the costume, so the receiver must already know which member is
// meant.
struct MypageSettingSelectCostumeCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int memberId = 0;
  int costumeId = 0;
  bool isSetting = false;
  bool isSelect = false;
  bool isLock = false;
  std::string releaseConditions;
  std::function<void(int index, int costumeId)> callBack;
};

struct MypageSettingSelectBgCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int bgId = 0;
  bool isSetting = false;
  bool isSelect = false;
  bool isLock = false;
  // The picture goes along with the id, so the receiver gets a sprite together with the choice.
  std::function<void(int index, int bgId, AssetPtr<Sprite> picture)> callBack;
};

class MypageSettingSelectCharaCell : public ListCell<MypageSettingSelectCharaCellData> {
  OSTREL_COMPONENT(MypageSettingSelectCharaCell, ScrollRectViewCell)

 public:
  using Data = MypageSettingSelectCharaCellData;
  void OnClickCell();

 private:
  void Show(const Data& data) override;
  // Takes the data by value, unlike Show: a coroutine keeps its own copy of such a parameter,
  // which stays valid across suspensions even if the cell is given other data meanwhile.
  Task<> LoadPictures(Data data) override;

  Ref<Image> _memberIcon;
  Ref<Node> _selectedImage;
  Ref<Node> _settingImage;
  Ref<Node> _noneText;
};

class MypageSettingSelectCostumeCell : public GridCell<MypageSettingSelectCostumeCellData> {
  OSTREL_COMPONENT(MypageSettingSelectCostumeCell, GridViewCell)

 public:
  using Data = MypageSettingSelectCostumeCellData;
  // Returns a Task, unlike the click handlers of the other two cells, so handling a click can wait
  // for something.
  Task<> OnClickCell();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Image> _memberIcon;
  Ref<Node> _lockImage;
  Ref<Node> _selectedImage;
  Ref<Node> _settingImage;
};

class MypageSettingSelectBgCell : public GridCell<MypageSettingSelectBgCellData> {
  OSTREL_COMPONENT(MypageSettingSelectBgCell, GridViewCell)

 public:
  using Data = MypageSettingSelectBgCellData;
  void OnClickCell();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Image> _bgIcon;
  Ref<Node> _lockImage;
  Ref<Node> _selectedImage;
  Ref<Node> _settingImage;
};

// The popup clones a new instance each time it builds this tab and destroys the old one, so these
// fields last just as long as the tab is open. A choice that must survive a change of tab has to
// leave through the callback.
class MypageSettingSelectChara : public Component {
  OSTREL_COMPONENT(MypageSettingSelectChara, Component)

 public:
  using Callback = std::function<void(MypageSettingSetChara)>;

  static constexpr int SettingMin = 0;
  static constexpr int SettingMax = 1;
  // Both costume fields start from this, so a slot has a costume id even before a member is
  // chosen.
  static constexpr int CostumeIdDefault = 1;

  // `setChara` is what the page held, which the set marks show; the tab starts from `selectChara`
  // when the player has chosen before.
  Task<> Initialize(AppliEnum::MypageCharaType charaType, MypageSettingSetChara setChara,
                    Callback onCallback, std::optional<MypageSettingSetChara> selectChara = {});

  // The three slot buttons differ just in the slot they pass, so what a change of slot involves
  // belongs in SwitchSlot.
  void OnClickChara1st() { SwitchSlot(AppliEnum::MypageCharaType::FIRST); }
  void OnClickChara2nd() { SwitchSlot(AppliEnum::MypageCharaType::SECOND); }
  void OnClickCharaBg() { SwitchSlot(AppliEnum::MypageCharaType::BG); }
  void OnClickArrowLeft();
  void OnClickArrowRight();

  Task<> OnSelectedChara(int index, int memberId);
  Task<> OnSelectedCostume(int index, int costumeId);
  void OnSelectedBg(int index, int bgId, AssetPtr<Sprite> picture);

  AppliEnum::MypageCharaType CharaType() const { return _charaType; }
  int SelectBgId() const { return _selectBgId; }

 private:
  void SwitchSlot(AppliEnum::MypageCharaType charaType);
  void UpdateUi();
  void UpdateSlotLayout();
  void UpdateCharaList();
  void UpdateCostumeList();
  void UpdateBgList();
  void UpdateSelectChara();
  void ShowCharaSlot(AppliEnum::MypageCharaType slot);
  Task<> ShowBgSlot(int bgId);
  void Report();

  // Returns a reference, as CurrentCostume does, so a caller can write through it without
  // branching on the slot; OtherMember gives a plain value for reading.
  int& CurrentMember();
  int& CurrentCostume();
  int OtherMember() const;
  // What the page held in the current slot when the tab opened.
  MypageSettingCharaInfo SettingOf(AppliEnum::MypageCharaType slot) const;

  Ref<Node> _selectedChara1st;
  Ref<Node> _selectedChara2nd;
  Ref<Node> _selectedCharaBg;
  Ref<Image> _chara1stIcon;
  Ref<Image> _chara2ndIcon;
  Ref<Image> _charaBgIcon;
  Ref<Node> _addObj1st;
  Ref<Node> _addObj2nd;
  Ref<Node> _addObjBg;
  Ref<Node> _charaSelectParent;
  Ref<ScrollRectView> _charaScrollRectView;
  Ref<Node> _charaScrollArea;
  Ref<GridView> _costumeGridView;
  Ref<Node> _costumeNoSelect;
  Ref<Node> _bgSelectParent;
  Ref<GridView> _bgGridView;
  Ref<MypageSettingCharaPreview> _charaPreview;

  AppliEnum::MypageCharaType _charaType = AppliEnum::MypageCharaType::FIRST;
  // What the page held, for the set marks. It is kept apart from _selectChara, which holds the
  // player's choice.
  MypageSettingSetChara _settingChara;
  MypageSettingSetChara _selectChara;
  // The popup replaces its whole stored choice with what it receives here, so a report must carry
  // both members and the background, not just the slot that changed.
  Callback _onCallback;
  // 0 stands for nobody, as in the cell data.
  int _selectMemberId1st = 0;
  int _selectMemberId2nd = 0;
  int _selectMemberCostume1st = CostumeIdDefault;
  int _selectMemberCostume2nd = CostumeIdDefault;
  // 0 means that no background was chosen. The popup depends on this: on OK it turns 0 into its
  // default background 1 if a member is set.
  int _selectBgId = 0;
};

}  // namespace ostrel
