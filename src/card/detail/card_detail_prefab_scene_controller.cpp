/*
 * Keeps one current pair, _card and _userCard, and pushes it into the header texts, the picture,
 * the badges and the open tab. OnCreate takes the card id from the scene context, sets up the tab
 * bar and builds the first tab; a tap on another tab destroys that one and builds the next.
 * Building a tab stores a closure in _updateUserCard, through which a card chosen in the footer
 * reaches it. Growth travels the other way: the tab calls back, and the page rereads the card from
 * the store. UpdateUserCard has to come before the drawing methods, which read the pair.
 */
#include "card/detail/card_detail_prefab_scene_controller.h"

#include "card/card_detail_scheduler.h"
#include "card/card_select_footer.h"
#include "card/detail/card_detail_base_info.h"
#include "card/detail/card_detail_checks.h"
#include "card/detail/card_detail_evolution.h"
#include "card/detail/card_detail_exceed_select_view.h"
#include "card/detail/card_detail_fan_help_popup.h"
#include "card/detail/card_detail_rank_up.h"
#include "card/detail/card_detail_skill_up.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "engine/template/template.h"
#include "shell/destinations.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/card/card_unit.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/image/full_screen_image_view_controller.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
using TabGroup = CardDetailPrefabSceneController::TabGroup;

}  // namespace

OSTREL_REGISTER(CardDetailPrefabSceneController, _tabController, _seriesName, _charaName,
                _attributeIcon1, _attributeIcon2, _attributeIcon3, _attributeIcon4, _cardUnit,
                _voiceButton, _switchingButton, _fanGauge, _cardSelectFooter, _contentParent,
                _cardDetailBaseInfo, _cardDetailRankUp, _cardDetailSkillUp, _cardDetailEvolution,
                OnClickExpansion, OnClickDisplaySwitching, OnClickVoice, OnClickFanHelp,
                OnClickStory);

Task<> CardDetailPrefabSceneController::OnCreate() {
  _context = GetSceneContext<CardDetailSceneContext>();
  if (!_context) co_return;
  // The strip is set up before the check for a held card, so it is there even when the page stops
  // below. A card chosen then still arrives in OnChangeCard, which skips the tab while
  // _updateUserCard is empty.
  _cardSelectFooter->Initialize({.cardId = _context->cardId,
                                 .userCards = _context->userCardModelList,
                                 .onChangeCallback = Bind(this, &Self::OnChangeCard)});
  UpdateUserCard(ServerData::userCard->GetByMasterId(_context->cardId));
  // A card that the player does not hold leaves the page as its template has it.
  if (!_userCard) co_return;
  InitializeTab();
  co_await CreateTab(_selectTab);
  UpdateUi();
  UpdateBadge();
}

// A null row is ignored and the former pair stays, so the two pointers change together and
// describe the same card. The master row is dereferenced at once, so its id must exist in the
// master table. Apart from the voice button nothing is redrawn; callers refresh what they need.
void CardDetailPrefabSceneController::UpdateUserCard(const Row<UserCardModel>& userCard) {
  if (!userCard) return;
  _card = Master::card.Get(userCard->cardId);
  _userCard = userCard;
  _voiceButton->SetActive(CardUtil::IsCardVoiceReleaseCondition(_card->id));
}

void CardDetailPrefabSceneController::UpdateUi() {
  if (!_card || !_userCard) return;
  _seriesName->SetFormatText(_SeriesNameFormat, Master::cardSeries.Get(_card->seriesId)->name);
  _charaName->SetText(Master::member.Get(_card->memberId)->name);
  UpdateFanInfo();
  const Ref<Node> icons[] = {_attributeIcon1, _attributeIcon2, _attributeIcon3, _attributeIcon4};
  // Attributes count from 1, in the order of the icons: for attribute 3 the third icon shows and
  // the other three hide. A value outside 1 to 4 hides them all.
  for (int attribute = 1; const Ref<Node>& icon : icons) {
    icon->SetActive(attribute++ == _card->attribute);
  }
  UpdateSwitchingButton();
  _cardUnit->SetData({.userCardModel = _userCard});
}

void CardDetailPrefabSceneController::UpdateFanInfo() {
  const int cap = CardUtil::GetMaxFanNum(*_userCard);
  // Clamped so that the gauge can't run past its end: 130 fans under a cap of 100 are shown as
  // 100.
  _fanGauge->SetValue(0, cap, std::min(_userCard->fan, cap));
}

// Shown once a reached stage has a picture of its own.
void CardDetailPrefabSceneController::UpdateSwitchingButton() {
  bool isShown = false;
  if (Master::cardExceed.IsExists(_card->id)) {
    const auto rows = Master::cardExceed.All(_card->id);
    // The index stands for the stage, and the reached stage is included: with exceed 2, rows 0, 1
    // and 2 are looked at. Row 0 is compared with itself, so exceed 0 hides the button. The size
    // test guards against a stage beyond the table.
    for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) <= _userCard->exceed; ++i) {
      if (rows[i]->image != rows[0]->image) isShown = true;
    }
  }
  _switchingButton->SetActive(isShown);
}

void CardDetailPrefabSceneController::UpdateBadge() {
  const UserCardModel* card = _userCard.get();
  // The order must match TabGroup, because the position is used as the tab index; level up thus
  // belongs to BASE_INFO. The index advances even for a tab without a badge unit, which keeps the
  // later badges on their own tabs.
  const bool badges[] = {
      CardDetailCheckLevelUp::IsLevelUp(card), CardDetailCheckRankUp::IsRankUp(card),
      CardDetailCheckSkillkUp::IsSkillUp(card), CardDetailCheckEvolution::IsEvolution(card)};
  for (int index = 0; const bool badge : badges) {
    if (const auto unit = _tabController->GetTabBadgeUnit(index)) unit->SetAction(badge);
    ++index;
  }
}

void CardDetailPrefabSceneController::InitializeTab() {
  _tabController->Initialize(
      {.initIndex = static_cast<int>(_selectTab), .onClickTab = Bind(this, &Self::OnClickTab)});
}

namespace {

// Builds one tab under `parent` and hands it the card. Each tab's `UpdateUserCard` becomes the
// page's way to redraw it.
template <class Tab, class Update>
Ref<Tab> BuildTab(const AssetPtr<Template>& source, const Ref<Node>& parent,
                  Update& updateUserCard) {
  const Ref<Tab> tab = source->Instantiate<Tab>(parent);
  // Holds the tab's handle and tests it at each call, because the closure stays in the page and
  // can outlive the tab it was made for.
  updateUserCard = [tab](std::shared_ptr<const DTOCard> card,
                         std::shared_ptr<const UserCardModel> userCard) {
    if (tab) tab->UpdateUserCard(std::move(card), std::move(userCard));
  };
  return tab;
}

}  // namespace

Task<> CardDetailPrefabSceneController::CreateTab(TabGroup tab) {
  _contentParent->DestroyChildren();
  CatchUpWithStoredCard();
  // The tab is captured by value, so a late report is still handled as that of the tab it was
  // built for, even if _selectTab has moved on.
  const auto onUpdate =
      Bind(this, [this, tab](const UserCardModel& userCard) { OnTabUpdate(tab, userCard); });
  switch (tab) {
    case TabGroup::BASE_INFO: {
      const auto info =
          BuildTab<CardDetailBaseInfo>(_cardDetailBaseInfo, _contentParent, _updateUserCard);
      info->Initialize(_card, _userCard, onUpdate);
      _tipsCategoryId = info->TipsCategoryId();
      break;
    }
    case TabGroup::RANK_UP: {
      const auto rankUp =
          BuildTab<CardDetailRankUp>(_cardDetailRankUp, _contentParent, _updateUserCard);
      rankUp->Initialize(_card, _userCard, onUpdate);
      _tipsCategoryId = rankUp->TipsCategoryId();
      break;
    }
    case TabGroup::SKILL_UP: {
      const auto skillUp =
          BuildTab<CardDetailSkillUp>(_cardDetailSkillUp, _contentParent, _updateUserCard);
      skillUp->Initialize(_card, _userCard, onUpdate);
      _tipsCategoryId = skillUp->TipsCategoryId();
      break;
    }
    case TabGroup::EVOLUTION: {
      const auto evolution =
          BuildTab<CardDetailEvolution>(_cardDetailEvolution, _contentParent, _updateUserCard);
      evolution->Initialize(_card, _userCard, onUpdate);
      _tipsCategoryId = evolution->TipsCategoryId();
      break;
    }
  }
  // Comes after the switch, which has by then stored the tips category of the new tab.
  co_await ShowFirstTransitionTips();
}

// A tab left while its growth still celebrated never handed the grown card back. The page and the
// next tab take it from the store, so that they show, and charge for, the card as it now is.
void CardDetailPrefabSceneController::CatchUpWithStoredCard() {
  const auto stored = ServerData::userCard->GetByMasterId(_card->id);
  // Compares the pointers, not the contents: when the page already holds the stored row object
  // there is nothing to redraw.
  if (!stored || stored == _userCard) return;
  // The tab isn't told here, since the old one has just been destroyed and the new one gets the
  // pair through Initialize.
  UpdateUserCard(stored);
  UpdateUi();
  UpdateBadge();
}

// The model handed in serves only for its id; the state comes from the store. Don't push the card
// back through _updateUserCard here: CardDetailRankUp::UpdateUserCard reports an update itself, so
// the two would call each other without end.
void CardDetailPrefabSceneController::OnTabUpdate(TabGroup tab, const UserCardModel& userCard) {
  UpdateUserCard(ServerData::userCard->GetByMasterId(userCard.cardId));
  if (tab == TabGroup::SKILL_UP) UpdateFanInfo();
  if (tab == TabGroup::EVOLUTION) UpdateUi();
  UpdateBadge();
}

void CardDetailPrefabSceneController::OnClickTab(int id) {
  const auto tab = static_cast<TabGroup>(id);
  if (tab == _selectTab || !_userCard) return;
  _selectTab = tab;
  CreateTab(tab);
}

void CardDetailPrefabSceneController::OnChangeCard(const Row<UserCardModel>& userCard) {
  // A null row is looked up as id 0. If the lookup finds nothing, the former card stays and is
  // simply drawn again.
  UpdateUserCard(ServerData::userCard->GetByMasterId(userCard ? userCard->cardId : 0));
  UpdateUi();
  // Empty until the first tab is built. The rank tab answers this call with its own update report,
  // and through OnTabUpdate the badges are renewed, which this handler doesn't do itself.
  if (_updateUserCard) _updateUserCard(_card, _userCard);
}

Task<> CardDetailPrefabSceneController::OnClickExpansion() {
  if (!_userCard) co_return;
  const auto view =
      co_await OpenView<FullScreenImageViewController>(FullScreenImageViewController::kPrefab);
  // _userCard is read after the wait, so the view gets the card that is current once it has
  // opened.
  if (view) view->Initialize(_userCard);
}

Task<> CardDetailPrefabSceneController::OnClickDisplaySwitching() {
  if (!_userCard) co_return;
  const auto view = co_await OpenView<CardDetailExceedSelectPrefabViewController>(
      CardDetailExceedSelectPrefabViewController::kPrefab);
  if (view) view->Initialize(_userCard, Bind(this, &Self::OnExceedSelected));
}

// Only the picture is drawn again. The row is fetched anew first, because the card unit draws from
// the row it is given.
void CardDetailPrefabSceneController::OnExceedSelected() {
  UpdateUserCard(ServerData::userCard->GetByMasterId(_card->id));
  _cardUnit->SetData({.userCardModel = _userCard});
}

void CardDetailPrefabSceneController::OnClickVoice() {
  ShowToast("ボイス再生未実装");
}

Task<> CardDetailPrefabSceneController::OnClickFanHelp() {
  co_await ShowPopup<CardDetailFanHelpPopup>();
}

void CardDetailPrefabSceneController::OnClickStory() {
  Destination::StoryEpisodeList(0, 0);
}

}  // namespace ostrel
