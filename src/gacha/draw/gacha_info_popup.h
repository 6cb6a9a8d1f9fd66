// The odds of a gacha: for each of its bundles the share of each rarity and of each card, and the
// gacha's description.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/recycling_list.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class Image;
class TabController;

// A row of the odds list, which rows of other kinds and heights take turns to reuse.
class BaseGachaInfoUnit : public ScrollCell {
  OSTREL_COMPONENT(BaseGachaInfoUnit, ScrollCell)

 public:
  // Keys the popup's maps of prefabs and heights. A new kind needs an entry in _prefabMap, or at()
  // throws as soon as a row of that kind is shown.
  enum class GachaInfoUnitType {
    Label = 0,
    Bundle = 1,
    Odds = 2,
    Rarity = 3,
    Reward = 4,
    Text = 5,
    Caution = 6,
    Space = 7,
  };

  // The content of a row, separate from the cell that shows it. Rows of different kinds lie in one
  // list through this base, and GetUnitType tells which Data is behind it.
  struct BaseGachaInfoUnitData {
    virtual ~BaseGachaInfoUnitData() = default;
    virtual GachaInfoUnitType GetUnitType() const = 0;
  };

  // The default does nothing, which suits the caution and space rows: they carry no values, so
  // there is nothing to fill in.
  virtual void SetData(const BaseGachaInfoUnitData& /*data*/) {}
};

using GachaInfoRow = std::shared_ptr<BaseGachaInfoUnit::BaseGachaInfoUnitData>;

// Binds a row's data to its kind at compile time, so the Data structs below need no GetUnitType of
// their own.
template <BaseGachaInfoUnit::GachaInfoUnitType kType>
struct GachaInfoUnitData : BaseGachaInfoUnit::BaseGachaInfoUnitData {
  BaseGachaInfoUnit::GachaInfoUnitType GetUnitType() const override { return kType; }
};

// A heading, used above the odds, the cards, the caution and each description.
class GachaInfoLabelUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoLabelUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Label> {
    std::string text;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;

 private:
  Ref<BaseRichText> _labelText;
};

// A bundle to click on, which leads to its odds. These rows are seen only in a tab with at least
// two bundles, since a lone one is shown opened.
class GachaInfoBundleUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoBundleUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Bundle> {
    int bundleId = 0;
    std::string bundleName;
    // Receives bundleId. When it is empty, a click does nothing.
    std::function<void(int)> onClick;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;
  void OnClick();

 private:
  Ref<BaseRichText> _nameText;
  Data _data;
};

class GachaInfoOddsUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoOddsUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Odds> {
    // From the rarity, counted from 1, to its share as a fraction of 1. A rarity that cannot be
    // drawn is absent rather than 0.
    std::map<int, float> rarityRateMap;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;

 private:
  // One per rarity, from N up.
  std::vector<Ref<Node>> _rarityRoots;
  // Parallel to _rarityRoots: the same index means the same rarity, so there must be at least as
  // many texts as roots.
  std::vector<Ref<BaseRichText>> _oddsTexts;
};

// The heading of a group of cards of one rarity, with a mark when the group holds pick-ups.
class GachaInfoRarityUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoRarityUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Rarity> {
    bool isPickup = false;
    int rarity = 0;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;

 private:
  // The icon at index i stands for rarity i + 1.
  std::vector<Ref<Node>> _rarityIcons;
  Ref<Node> _pickupObj;
};

class GachaInfoRewardUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoRewardUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Reward> {
    int attributeId = 0;
    // This and charaName are empty when the master tables have no matching row.
    std::string seriesName;
    std::string charaName;
    bool bonusStory = false;
    bool bonusVoice = false;
    bool bonusMovie = false;
    // The card's chance within the whole bundle, not within its rarity, as a fraction of 1.
    float rate = 0;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;

 private:
  std::vector<Ref<Node>> _attributeIcons;
  Ref<BaseRichText> _seriesText;
  Ref<BaseRichText> _nameText;
  Ref<BaseRichText> _oddsText;
};

// Running text, the one kind of row whose height is measured instead of taken from its prefab.
class GachaInfoTextUnit : public BaseGachaInfoUnit {
  OSTREL_COMPONENT(GachaInfoTextUnit, BaseGachaInfoUnit)

 public:
  struct Data : GachaInfoUnitData<GachaInfoUnitType::Text> {
    std::string text;
  };
  void SetData(const BaseGachaInfoUnitData& data) override;
  // The height that the unit needs for `text` at its present width.
  float GetPreferredHeight(const std::string& text);

 private:
  Ref<Node> _layout;
  Ref<BaseRichText> _text;
};

using GachaInfoCautionData = GachaInfoUnitData<BaseGachaInfoUnit::GachaInfoUnitType::Caution>;
using GachaInfoSpaceData = GachaInfoUnitData<BaseGachaInfoUnit::GachaInfoUnitType::Space>;

// The popup is its own data source: the scroller calls back into it for counts, heights and cells.
// The row lists are filled in OnCreate and only read after that, so moving between tabs and
// bundles never builds rows again.
class GachaInfoPopup : public BasePopup, public RecyclingListSource {
  OSTREL_COMPONENT(GachaInfoPopup, BasePopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/gacha/top/popup/gachainfopopup_prefab";

  struct Data {
    int gachaId = 0;
  };
  enum class TabType { Bundle = 0, SpecialBundle = 1, Description = 2 };

  void Initialize(Data data) { SetData(data); }
  // Only stores the data. The rows are built in OnCreate, so a later call does not change the
  // lists.
  void SetData(Data data) { _data = data; }

  void OnClickTab(int index);
  void OnClickBundleUnit(int bundleId);
  void OnClickBack();

  // The rows of one bundle: the rarities' shares, then its cards, pick-ups first.
  static std::vector<GachaInfoRow> GetBundleDetailItemDataList(int bundleId,
                                                               std::function<void(int)> onClick);
  // What the list shows now.
  const std::vector<GachaInfoRow>& GetCurrentScrollItemDataList() const;
  // Also 0 while a tab shows its lone bundle directly, as nothing was clicked to open it.
  int CurrentBundleId() const { return _currentShowingBundleId; }
  bool IsBackShown() const;

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

 private:
  Task<> OnCreate() override;
  Task<> OnPreOpen() override;
  void InitializeScrollUnitPrefabs();
  void InitializeScrollItemList();
  void InitializeTab();
  void InitializeScroller();
  void ReloadList();
  void UpdateBackButton();

  Ref<TabController> _tabController;
  Ref<RecyclingList> _scroller;
  Ref<Node> _backButton;
  // Used for measuring in GetCellViewSize. It is not one of the scroller's cells, so measuring
  // does not overwrite the text of a visible row.
  Ref<GachaInfoTextUnit> _textUnitForCalc;
  Ref<BaseGachaInfoUnit> _labelPrefab;
  Ref<BaseGachaInfoUnit> _bundleUnit;
  Ref<BaseGachaInfoUnit> _oddsPrefab;
  Ref<BaseGachaInfoUnit> _rarityPrefab;
  Ref<BaseGachaInfoUnit> _rewardPrefab;
  Ref<BaseGachaInfoUnit> _cautionPrefab;
  Ref<BaseGachaInfoUnit> _textPrefab;
  Ref<BaseGachaInfoUnit> _spacePrefab;

  // This map and the next are filled together in InitializeScrollUnitPrefabs, before the scroller
  // first asks for a row.
  std::map<BaseGachaInfoUnit::GachaInfoUnitType, Ref<BaseGachaInfoUnit>> _prefabMap;
  std::map<BaseGachaInfoUnit::GachaInfoUnitType, float> _prefabHeightMap;
  Data _data;
  // The type of each tab by the tab's index. SpecialBundle is left out when the gacha has none.
  std::vector<TabType> _tabTypeList;
  // Above 0 while a clicked bundle covers the tab's own list.
  int _currentShowingBundleId = 0;
  std::vector<GachaInfoRow> _bundleItemDataList;
  std::vector<GachaInfoRow> _specialBundleItemDataList;
  std::vector<GachaInfoRow> _descriptionItemDataList;
  // The detail rows by bundle id, for the bundles of both tabs.
  std::map<int, std::vector<GachaInfoRow>> _bundleDetailItemDataListMap;
};

}  // namespace ostrel
