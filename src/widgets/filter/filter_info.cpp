/*
 * Describes each filter category as a block of labelled ids and tells which of them are chosen.
 * Generate picks the block by category, with labels from fixed text, messages or master data, and
 * then writes the category into it. GetSelectedIdList prefers the player's stored choice and
 * builds the block only to work out a default. Stored choices hold ids and not labels, so
 * reordering labels or changing a first id changes what an existing choice means.
 */
#include "widgets/filter/filter_info.h"

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/cards.h"
#include "data/master/member_tables.h"
#include "data/master/message_tables.h"
#include "data/master/room_tables.h"

namespace ostrel {
namespace {

using Info = FilterCategoryInfo;
using Labels = std::vector<std::string>;
using Messages = MessageClientMasterAccessor;

// Fills both lists together, so that one index means the same item in each.
void Add(Info& info, std::string label, int id) {
  info.itemNameList.push_back(std::move(label));
  info.itemIdList.push_back(id);
}

// The ids count up from `firstId`.
Info CheckBoxes(std::string name, int columns, const Labels& labels = {}, int firstId = 1) {
  Info info{.name = std::move(name), .columnCount = columns};
  for (const std::string& label : labels) Add(info, label, firstId++);
  return info;
}

Info RadioButtons(std::string name, int columns, const Labels& labels, int firstId = 1) {
  Info info = CheckBoxes(std::move(name), columns, labels, firstId);
  info.type = FilterType::RADIO_BUTTON;
  return info;
}

Info WithAttributeIcons(Info info) {
  info.itemViewType = FilterItemViewType::ATTRIBUTE_ICON;
  return info;
}

Labels CardSortNames(std::initializer_list<AppliEnum::CardSortType> keys) {
  Labels labels;
  for (const AppliEnum::CardSortType key : keys) {
    labels.push_back(MessageClientMasterAccessor::GetCardSortName(key));
  }
  return labels;
}

// The messages must have consecutive ids: a count of 3 reads firstId, firstId + 1 and firstId + 2.
// These ids only fetch labels and do not become item ids.
Labels MessagesFrom(int firstId, int count) {
  Labels labels;
  for (int i = 0; i < count; ++i) labels.push_back(Messages::GetMessage(firstId + i));
  return labels;
}

Info Members(bool hasOthers) {
  // Made without labels, because the ids are the members' own and not a running count.
  Info info = CheckBoxes("武将", 4);
  info.showSelectAll = true;
  for (const auto& member : MemberMasterAccessor::GetAvailableList())
    Add(info, member->name, member->id);
  if (hasOthers) Add(info, "その他", 0);
  return info;
}

Info TradableRoomItemTypes() {
  Info info = CheckBoxes("ルームアイテム", 2);
  for (const auto& type : MasterDataAccessor::roomItemType.All()) {
    // A type that cannot be traded gets no check box, and so is missing from the default choice
    // too.
    if (type->isTrade != 0) Add(info, type->name, type->id);
  }
  return info;
}

Info BlockOf(FilterCategory category) {
  switch (category) {
    using enum FilterCategory;
    case MAIN_MEMBER:
      return Members(false);
    case MAIN_MEMBER_OTHER:
      return Members(true);
    case OWN:
      return RadioButtons("所持条件", 4, Labels{"すべて", "所持のみ"});
    case IMPORTANT:
      return RadioButtons("重視する項目", 2,
                          {"ステータス合計", "カードレベルアップ", "ファン人数獲得"});
    case ATTRIBUTE:
      // Four empty labels with the ids 1 to 4; the attribute icon takes the place of the name.
      return WithAttributeIcons(CheckBoxes("属性", 4, Labels(4)));
    case ATTRIBUTE_RADIO:
      // Counting from 0 gives the item for all attributes id 0, and leaves 1 to 4 for the same
      // attributes as in ATTRIBUTE.
      return WithAttributeIcons(RadioButtons("属性", 5, {"全属性", "", "", "", ""}, 0));
    case LIVE_SKILL:
      return CheckBoxes("ライブスキル", 2, {"スコアアップ", "無双モード", "テンションアップ"});
    case MUSIC_SORT:
      return RadioButtons("項目", 3, MessagesFrom(MessageId::kFirstMusicSort, 3));
    case DISCOGRAPHY_SORT:
      return RadioButtons("項目", 3, Labels{"配信順", "武将順"});
    case FAVORITE:
      return CheckBoxes("お気に入り", 3, {"お気に入り1", "お気に入り2", "お気に入り3"});
    case MUSIC_CATEGORY:
      return CheckBoxes("カテゴリ", 3, MessagesFrom(MessageId::kFirstMusicCategory, 4));
    case PLAY_STATUS:
      return CheckBoxes("プレイ状況", 2, MessagesFrom(MessageId::kFirstPlayStatus, 4));
    case CARD_SORT_MYPAGE:
      // The item ids go by position, so GET is 1, RARITY 2 and MEMBER 3, whatever their values in
      // CardSortType.
      return RadioButtons(
          "項目", 3,
          CardSortNames({AppliEnum::CardSortType::GET, AppliEnum::CardSortType::RARITY,
                         AppliEnum::CardSortType::MEMBER}));
    case RARITY:
      return CheckBoxes("レアリティ", 4, {"N", "R", "SR", "SSR"});
    case RELEASE_STATUS:
      return CheckBoxes("開放状況", 1, {"開放済み"});
    case ROOM_ITEM_TYPE:
      return TradableRoomItemTypes();
    case STORY_MEMBER:
      // Starts at 0, unlike DISCOGRAPHY_SORT, whose two items are 1 and 2.
      return RadioButtons("項目", 3, Labels{"公開順", "武将順"}, 0);
  }
  // Reached only by a value that is none of the enumerators; the block then has no items.
  return {};
}

}  // namespace

FilterCategoryInfo FilterCategoryInfoGenerator::Generate(FilterCategory category) {
  Info info = BlockOf(category);
  info.category = category;
  return info;
}

std::vector<int> FilterInfo::GetSelectedIdList(FilterCategory category) const {
  // An entry with an empty list is returned as it is: having chosen nothing differs from having no
  // entry.
  if (const auto found = selectedItemMap.find(category); found != selectedItemMap.end()) {
    return found->second;
  }
  Info info = FilterCategoryInfoGenerator::Generate(category);
  // Keeps only the first id: ATTRIBUTE_RADIO gives {0}, while the check boxes of RARITY skip this
  // and give {1, 2, 3, 4}.
  if (info.type == FilterType::RADIO_BUTTON) info.itemIdList.resize(1);
  return info.itemIdList;
}

}  // namespace ostrel
