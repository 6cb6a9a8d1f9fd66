/*
 * Builds the popup's rows of odds and text from the master tables once, at creation, and
 * afterwards only chooses which ready list the recycling scroller shows. The choice rests on two
 * pieces of state: the selected tab and _currentShowingBundleId, where 0 means that no bundle has
 * been opened by a click. Clicks change that state and reload the scroller, which asks back for
 * the number of rows, their heights and their cells. Each row names its unit type, and that type
 * picks the prefab and the way to find the height.
 */
#include "gacha/draw/gacha_info_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/master/card_tables.h"
#include "data/master/gacha_tables.h"
#include "data/master/member_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/gacha_draw.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/ui/layout.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/tab_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(BaseGachaInfoUnit);
OSTREL_REGISTER(GachaInfoLabelUnit, _labelText);
OSTREL_REGISTER(GachaInfoBundleUnit, _nameText, OnClick);
OSTREL_REGISTER(GachaInfoOddsUnit, _rarityRoots, _oddsTexts);
OSTREL_REGISTER(GachaInfoRarityUnit, _rarityIcons, _pickupObj);
OSTREL_REGISTER(GachaInfoRewardUnit, _attributeIcons, _seriesText, _nameText, _oddsText);
OSTREL_REGISTER(GachaInfoTextUnit, _layout, _text);
OSTREL_REGISTER(GachaInfoPopup, _tabController, _scroller, _backButton, _textUnitForCalc,
                _labelPrefab, _bundleUnit, _oddsPrefab, _rarityPrefab, _rewardPrefab,
                _cautionPrefab, _textPrefab, _spacePrefab, OnClickBack);

namespace {

namespace Master = MasterDataAccessor;
using Messages = MessageClientMasterAccessor;
using Type = BaseGachaInfoUnit::GachaInfoUnitType;

// Takes a fraction of 1, not a percentage: 0.025 becomes "2.500%".
std::string Percent(float share) {
  return fmt::format("{:.3f}%", share * 100);
}

// The cast is unchecked, so a unit may only be given rows of its own type. GetCellView keeps to
// this by taking the prefab from the row's GetUnitType.
template <class Data>
const Data& As(const BaseGachaInfoUnit::BaseGachaInfoUnitData& data) {
  return static_cast<const Data&>(data);
}

GachaInfoRow Label(std::string text) {
  auto row = std::make_shared<GachaInfoLabelUnit::Data>();
  row->text = std::move(text);
  return row;
}

GachaInfoRow TextRow(std::string text) {
  auto row = std::make_shared<GachaInfoTextUnit::Data>();
  row->text = std::move(text);
  return row;
}

}  // namespace

void GachaInfoLabelUnit::SetData(const BaseGachaInfoUnitData& data) {
  _labelText->SetText(As<Data>(data).text);
}

void GachaInfoBundleUnit::SetData(const BaseGachaInfoUnitData& data) {
  // Kept as a copy, since the click that needs the id and the callback comes after this call has
  // returned.
  _data = As<Data>(data);
  _nameText->SetText(_data.bundleName);
}

void GachaInfoBundleUnit::OnClick() {
  if (_data.onClick) _data.onClick(_data.bundleId);
}

void GachaInfoOddsUnit::SetData(const BaseGachaInfoUnitData& data) {
  const auto& shares = As<Data>(data).rarityRateMap;
  for (std::size_t i = 0; i < _rarityRoots.size(); ++i) {
    // Rarities count from 1 and the roots from 0, so root 0 shows rarity 1. A rarity that is
    // missing from the map has its root hidden.
    const auto found = shares.find(static_cast<int>(i) + 1);
    _rarityRoots[i]->SetActive(found != shares.end());
    if (found != shares.end()) _oddsTexts[i]->SetText(Percent(found->second));
  }
}

void GachaInfoRarityUnit::SetData(const BaseGachaInfoUnitData& data) {
  const auto& row = As<Data>(data);
  for (std::size_t i = 0; i < _rarityIcons.size(); ++i) {
    // At most one icon stays on. A rarity below 1 or above the number of icons turns them all off.
    _rarityIcons[i]->SetActive(static_cast<int>(i) + 1 == row.rarity);
  }
  _pickupObj->SetActive(row.isPickup);
}

void GachaInfoRewardUnit::SetData(const BaseGachaInfoUnitData& data) {
  const auto& row = As<Data>(data);
  for (std::size_t i = 0; i < _attributeIcons.size(); ++i) {
    // Attribute ids count from 1 as well: attribute 3 lights the icon at index 2, and 0 lights
    // none.
    _attributeIcons[i]->SetActive(static_cast<int>(i) + 1 == row.attributeId);
  }
  _seriesText->SetText("【" + row.seriesName + "】");
  _nameText->SetText(row.charaName);
  _oddsText->SetText(Percent(row.rate));
}

void GachaInfoTextUnit::SetData(const BaseGachaInfoUnitData& data) {
  _text->SetText(As<Data>(data).text);
}

// The text with the padding of the column that holds it, wrapped at the unit's width.
float GachaInfoTextUnit::GetPreferredHeight(const std::string& text) {
  // The text has to be set and the layout rebuilt before the height is read, or the answer would
  // belong to the text before. This overwrites what the unit shows, so the popup measures with a
  // unit kept for that.
  _text->SetText(text);
  Layout::Rebuild(GetNode());
  return Layout::PreferredHeight(*_layout, GetNode().Size().x);
}

// --- The popup ---

std::vector<GachaInfoRow> GachaInfoPopup::GetBundleDetailItemDataList(
    int bundleId, std::function<void(int)> /*onClick*/) {
  std::vector<GachaInfoRow> rows;
  rows.push_back(Label(Messages::GetMessage(MessageId::kGachaRarityOdds)));

  // The rates are weights and need not add up to 1 or 100. Rates of 160, 30 and 10 have the sum
  // 200 and give the shares 0.8, 0.15 and 0.05.
  float sum = 0;
  const auto rarities = Master::gachaOddsRarity.All(bundleId);
  for (const auto& row : rarities) sum += row->rate;
  auto odds = std::make_shared<GachaInfoOddsUnit::Data>();
  for (const auto& row : rarities) {
    // A rarity without a positive rate stays out of the map, so the odds row hides it and its
    // cards get a rate of 0. The test also avoids a division by zero when all the rates are 0.
    if (row->rate > 0) odds->rarityRateMap[row->rarity] = row->rate / sum;
  }
  const auto shares = odds->rarityRateMap;
  rows.push_back(odds);
  rows.push_back(Label(Messages::GetMessage(MessageId::kGachaCardOdds)));

  // Sorted by descending rarity, so that the highest one heads both the pick-ups and the other
  // cards.
  std::map<int, std::vector<DtoPtr<DTOGachaOddsReward>>, std::greater<>> pickups, normal;
  std::map<int, float> multiplier;
  for (const auto& row : Master::gachaOddsReward.All(bundleId)) {
    (row->isPickup >= 1 ? pickups : normal)[row->rarity].push_back(row);
    // Summed over pick-ups and other cards together, since both split the share of the same
    // rarity.
    multiplier[row->rarity] += row->pickupMultiplier;
  }
  // All the pick-up groups come before the others, so a rarity can have two headings, one in each
  // pass.
  for (const auto* groups : {&pickups, &normal}) {
    for (const auto& [rarity, group] : *groups) {
      auto heading = std::make_shared<GachaInfoRarityUnit::Data>();
      heading->isPickup = groups == &pickups;
      heading->rarity = rarity;
      rows.push_back(heading);
      for (const auto& reward : group) {
        const auto entries = DataConvertUtil::RewardList(reward->rewards, true).rewardList;
        // Only the first entry of a reward counts here. A reward without entries, or whose card is
        // not in the table, gets no row, but its multiplier stays in the total, so the rates of
        // the other cards do not grow.
        const auto card = entries.empty() ? nullptr : Master::card.Find(entries.front().masterId);
        if (!card) continue;
        auto unit = std::make_shared<GachaInfoRewardUnit::Data>();
        unit->attributeId = card->attribute;
        const auto series = Master::cardSeries.Find(card->seriesId);
        unit->seriesName = series ? series->name : "";
        const auto member = Master::member.Find(card->memberId);
        unit->charaName = member ? member->name : "";
        const auto share = shares.find(rarity);
        // The card's part of its rarity's share. With multipliers 2, 1 and 1 in a rarity whose
        // share is 0.05, the first card gets 2 / 4 * 0.05 = 0.025. A total of 0 or less gives 0
        // instead of a division by zero.
        unit->rate = share == shares.end() || multiplier[rarity] <= 0
                         ? 0
                         : reward->pickupMultiplier / multiplier[rarity] * share->second;
        rows.push_back(unit);
      }
    }
  }
  rows.push_back(std::make_shared<GachaInfoSpaceData>());
  rows.push_back(Label(Messages::GetMessage(MessageId::kGachaCautionTitle)));
  rows.push_back(std::make_shared<GachaInfoCautionData>());
  return rows;
}

// The order matters: the tabs depend on whether special bundles were found, and the scroller's
// first reload needs the heights, the lists and the selected tab. _data has to be set before this
// runs, because the lists are read for its gacha.
Task<> GachaInfoPopup::OnCreate() {
  InitializeScrollUnitPrefabs();
  InitializeScrollItemList();
  InitializeTab();
  InitializeScroller();
  UpdateBackButton();
  return {};
}

Task<> GachaInfoPopup::OnPreOpen() {
  co_await DelayFrames(2);
  // The texts wrap at the width that the popup has now that it is laid out.
  _scroller->ReloadData(0);
}

void GachaInfoPopup::InitializeScrollUnitPrefabs() {
  _prefabMap = {{Type::Label, _labelPrefab},     {Type::Bundle, _bundleUnit},
                {Type::Odds, _oddsPrefab},       {Type::Rarity, _rarityPrefab},
                {Type::Reward, _rewardPrefab},   {Type::Text, _textPrefab},
                {Type::Caution, _cautionPrefab}, {Type::Space, _spacePrefab}};
  // The prefabs serve as templates for cells and are not rows themselves, so they are hidden.
  // Their own heights are noted here for all the rows that need no measuring.
  for (const auto& [type, prefab] : _prefabMap) {
    prefab->SetActive(false);
    _prefabHeightMap[type] = prefab->GetNode().SizeDelta().y;
  }
}

void GachaInfoPopup::InitializeScroller() {
  _scroller->SetDataSource(Ref<RecyclingListSource>(*this, this));
  _scroller->ReloadData(0);
}

void GachaInfoPopup::InitializeScrollItemList() {
  std::vector<int> bundles, specials;
  for (const auto& option : GachaUtil::GetDtoGachaDetailList(_data.gachaId)) {
    // Several options can draw from the same bundle. It is listed once, at the place where it
    // first appears.
    if (option->bundleId > 0 && std::ranges::count(bundles, option->bundleId) == 0)
      bundles.push_back(option->bundleId);
    if (option->specialBundleId >= 1 && std::ranges::count(specials, option->specialBundleId) == 0)
      specials.push_back(option->specialBundleId);
  }
  const auto onClick = Bind(this, &Self::OnClickBundleUnit);
  const auto addBundles = [&](const std::vector<int>& ids, std::vector<GachaInfoRow>& list) {
    for (const int id : ids) {
      auto row = std::make_shared<GachaInfoBundleUnit::Data>();
      row->bundleId = id;
      // A bundle that has no row under this gacha is still listed, with an empty name.
      for (const auto& bundle : Master::gachaBundle.All(_data.gachaId)) {
        if (bundle->id == id) row->bundleName = bundle->name;
      }
      row->onClick = onClick;
      list.push_back(row);
      // Both tabs share this map, so a bundle that is in both lists is built once. Each listed id
      // gets an entry, which the at() in GetCurrentScrollItemDataList relies on.
      if (!_bundleDetailItemDataListMap.contains(id))
        _bundleDetailItemDataListMap[id] = GetBundleDetailItemDataList(id, onClick);
    }
  };
  addBundles(bundles, _bundleItemDataList);
  addBundles(specials, _specialBundleItemDataList);

  const auto addText = [&](const std::string& title, const std::string& body) {
    // Without a body the title is left out too.
    if (body.empty()) return;
    _descriptionItemDataList.push_back(Label(title));
    _descriptionItemDataList.push_back(TextRow(body));
  };
  for (const auto& row : Master::gachaDescription.All(_data.gachaId))
    addText(row->title, row->body);
  addText(Messages::GetMessage(MessageId::kGachaCautionTitle),
          Messages::GetMessage(MessageId::kGachaCaution));
}

void GachaInfoPopup::InitializeTab() {
  _tabTypeList = {TabType::Bundle};
  std::vector<std::string> names{Messages::GetMessage(MessageId::kGachaBundleTab)};
  // _tabTypeList has to stay in step with the names, as it turns a tab's index back into its type.
  // The description is at index 1 without special bundles and at index 2 with them.
  if (!_specialBundleItemDataList.empty()) {
    _tabTypeList.push_back(TabType::SpecialBundle);
    names.push_back(Messages::GetMessage(MessageId::kGachaSpecialBundleTab));
  }
  _tabTypeList.push_back(TabType::Description);
  names.push_back(Messages::GetMessage(MessageId::kGachaDescriptionTab));
  _tabController->Initialize(
      {.tabButtonNameList = names, .initIndex = 0, .onClickTab = Bind(this, &Self::OnClickTab)});
  _currentShowingBundleId = 0;
}

// An opened bundle goes before the tab. The result refers to a stored list, not to a copy, which
// is why the empty one is static.
const std::vector<GachaInfoRow>& GachaInfoPopup::GetCurrentScrollItemDataList() const {
  static const std::vector<GachaInfoRow> kNone;
  if (_currentShowingBundleId > 0) {
    const auto found = _bundleDetailItemDataListMap.find(_currentShowingBundleId);
    return found == _bundleDetailItemDataListMap.end() ? kNone : found->second;
  }
  const int index = _tabController->CurrentIndex();
  // An index outside the tabs falls back to the bundles.
  const TabType tab =
      index >= 0 && index < std::ssize(_tabTypeList) ? _tabTypeList[index] : TabType::Bundle;
  if (tab == TabType::Description) return _descriptionItemDataList;
  const auto& bundles = tab == TabType::Bundle ? _bundleItemDataList : _specialBundleItemDataList;
  // A lone bundle is shown opened at once instead of as a list with a single row.
  // _currentShowingBundleId stays 0, so no back button appears.
  if (bundles.size() == 1) {
    const int id = static_cast<const GachaInfoBundleUnit::Data&>(*bundles.front()).bundleId;
    return _bundleDetailItemDataListMap.at(id);
  }
  return bundles;
}

bool GachaInfoPopup::IsBackShown() const {
  return _currentShowingBundleId > 0;
}

int GachaInfoPopup::GetNumberOfCells(RecyclingList& /*scroller*/) {
  return static_cast<int>(GetCurrentScrollItemDataList().size());
}

float GachaInfoPopup::GetCellViewSize(RecyclingList& /*scroller*/, int dataIndex) {
  const auto& rows = GetCurrentScrollItemDataList();
  if (dataIndex < 0 || dataIndex >= std::ssize(rows)) return 0;
  const auto& row = *rows[dataIndex];
  // Only the height of a text row depends on its content, so it is measured each time it is asked
  // for.
  if (row.GetUnitType() == Type::Text) {
    return _textUnitForCalc->GetPreferredHeight(As<GachaInfoTextUnit::Data>(row).text);
  }
  return _prefabHeightMap.at(row.GetUnitType());
}

Ref<ScrollCell> GachaInfoPopup::GetCellView(RecyclingList& scroller, int dataIndex,
                                            int /*cellIndex*/) {
  const auto& row = *GetCurrentScrollItemDataList().at(dataIndex);
  const Ref<BaseGachaInfoUnit> cell =
      scroller.GetCellView<BaseGachaInfoUnit>(_prefabMap.at(row.GetUnitType()));
  // A reused cell still holds its former row, so SetData has to set the hidden parts as well as
  // the visible ones.
  cell->SetData(row);
  return cell;
}

// To be called after the state has changed, since the rows and the back button are both derived
// from it.
void GachaInfoPopup::ReloadList() {
  _scroller->ReloadData(0);
  UpdateBackButton();
}

void GachaInfoPopup::UpdateBackButton() {
  _backButton->SetActive(IsBackShown());
}

void GachaInfoPopup::OnClickBundleUnit(int bundleId) {
  _currentShowingBundleId = bundleId;
  ReloadList();
}

void GachaInfoPopup::OnClickBack() {
  // Opening a bundle leaves the selected tab alone, so clearing the id is enough to return to the
  // list it was opened from.
  _currentShowingBundleId = 0;
  ReloadList();
}

void GachaInfoPopup::OnClickTab(int index) {
  _tabController->SetSelected(index);
  // Without this an opened bundle would go on covering the list of the new tab.
  _currentShowingBundleId = 0;
  ReloadList();
}

}  // namespace ostrel
