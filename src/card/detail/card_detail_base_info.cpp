/*
 * Shows a player's card as level, evolution steps, status and skills, and opens the level-up
 * popup. Initialize and UpdateUserCard store the card pair and redraw everything through UpdateUi;
 * a level-up returns through OnLevelUp, which replaces the player's card and redraws too.
 * Initialize does not report to the callback, whereas UpdateUserCard and OnLevelUp do so after the
 * redraw. Awake has to run before the first redraw, since it saves the pictures that a rank of 0
 * puts back.
 */
#include "card/detail/card_detail_base_info.h"

#include <algorithm>

#include "card/detail/card_detail_checks.h"
#include "card/detail/card_detail_level_up_popup.h"
#include "data/master/card_tables.h"
#include "data/rules/card_util.h"
#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/card/card_detail_unit.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(CardDetailBaseInfo, _nowLevel, _maxLevel, _expGauge, _badgeLevelUp,
                _evolution1Disable, _evolution1Enable, _evolution2Disable, _evolution2Enable,
                _evolution3Disable, _evolution3Enable, _evolution4Disable, _evolution4Enable,
                _passionStatus, _coolStatus, _naturalStatus, _sweetStatus, _passionNowRank,
                _coolNowRank, _naturalNowRank, _sweetNowRank, _centerSkillInfo, _liveSkillName,
                _liveSkillLevel, _liveSkillInfo, _tipsCategoryId, OnClickLevelUp);

void CardDetailBaseInfo::Awake() {
  // The order here is the place number that UpdateUiAttribute passes, 0 to 3; the two must change
  // together.
  _templateRankPictures = {_passionNowRank->GetSprite(), _coolNowRank->GetSprite(),
                           _naturalNowRank->GetSprite(), _sweetNowRank->GetSprite()};
}

void CardDetailBaseInfo::Initialize(std::shared_ptr<const DTOCard> card,
                                    std::shared_ptr<const UserCardModel> userCard,
                                    OnUpdate onUpdate) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  _onUpdate = std::move(onUpdate);
  UpdateUi();
}

void CardDetailBaseInfo::UpdateUserCard(std::shared_ptr<const DTOCard> card,
                                        std::shared_ptr<const UserCardModel> userCard) {
  if (!card || !userCard) return;
  _card = std::move(card);
  _userCard = std::move(userCard);
  UpdateUi();
  if (_onUpdate) _onUpdate(*_userCard);
}

void CardDetailBaseInfo::UpdateUi() {
  // UpdateUi is public and may be called before Initialize has stored a card.
  if (!_card || !_userCard) return;
  UpdateUiLevel();
  UpdateUiEvolution();
  UpdateUiAttribute();
  UpdateUiCenterSkill();
  UpdateUiLiveSkill();
}

void CardDetailBaseInfo::UpdateUiLevel() {
  const CardUtil::ExpData exp = CardUtil::GetExpData(*_userCard);
  _nowLevel->SetText(_userCard->level);
  _maxLevel->SetFormatText(_MaxLevelFormat, exp.maxLevel);
  // Capped so that the remainder cannot fall below zero: with a span of 300, 250 points leave 50,
  // and 320 points count as 300 and leave 0.
  const int current = std::min(exp.exp, exp.needExp);
  _expGauge->SetValue(0, exp.needExp, current);
  // At the level cap the text says MAX in place of a remainder, whatever experience is stored.
  if (_userCard->level < exp.maxLevel) {
    _expGauge->SetText(Format(_ExpRemainingFormat, exp.needExp - current));
  } else {
    _expGauge->SetText(std::string(_ExpMaxFormat));
  }
  _badgeLevelUp->SetActive(CardDetailCheckLevelUp::IsLevelUp(_userCard.get()));
}

void CardDetailBaseInfo::UpdateUiEvolution() {
  const std::pair<Ref<Node>, Ref<Node>> steps[] = {{_evolution1Disable, _evolution1Enable},
                                                   {_evolution2Disable, _evolution2Enable},
                                                   {_evolution3Disable, _evolution3Enable},
                                                   {_evolution4Disable, _evolution4Enable}};
  // A step is lit once the card has reached it: at stage 2, steps 1 and 2 show their enabled node
  // and steps 3 and 4 their disabled one.
  for (int step = 1; const auto& [disable, enable] : steps) {
    enable->SetActive(_userCard->exceed >= step);
    disable->SetActive(_userCard->exceed < step);
    ++step;
  }
}

void CardDetailBaseInfo::UpdateUiAttribute() {
  const CardUtil::CardStatusData status = CardUtil::GetStatus(*_userCard);
  _passionStatus->SetText(status.attribute1);
  _coolStatus->SetText(status.attribute2);
  _naturalStatus->SetText(status.attribute3);
  _sweetStatus->SetText(status.attribute4);
  // The last argument picks the saved picture for a rank of 0, so it has to belong to the same
  // attribute as the icon.
  UpdateUiAttributeStatusRank(_userCard->statusRankAttribute1, _passionNowRank, 0);
  UpdateUiAttributeStatusRank(_userCard->statusRankAttribute2, _coolNowRank, 1);
  UpdateUiAttributeStatusRank(_userCard->statusRankAttribute3, _naturalNowRank, 2);
  UpdateUiAttributeStatusRank(_userCard->statusRankAttribute4, _sweetNowRank, 3);
}

// A rank of 0 shows the template's picture again, which is none: an attribute without a rank has
// no mark, and the rank of the card shown before does not stay after a change of card.
void CardDetailBaseInfo::UpdateUiAttributeStatusRank(int rank, const Ref<Image>& icon, int place) {
  if (rank == 0) {
    icon->SetSprite(_templateRankPictures.at(place));
    return;
  }
  // Checked before the cast to the enum. A rank outside 1 to 5 loads nothing and leaves the icon
  // as it is.
  if (rank < 1 || rank > 5) return;
  LoaderCommon::LoadAttributeStatusRankIcon(static_cast<AppliEnum::AttributeStatusRank>(rank),
                                            icon);
}

void CardDetailBaseInfo::UpdateUiCenterSkill() {
  // An exception from the lookup is reported and goes no further, so UpdateUi still reaches the
  // live skill. The text set before then stays.
  try {
    _centerSkillInfo->SetText(CardUtil::GetCenterSkillDescription(_card->skillCenterId));
  } catch (const std::exception& error) {
    ReportWarning(Format("a centre skill without its text: {0}", error.what()));
  }
}

void CardDetailBaseInfo::UpdateUiLiveSkill() {
  _liveSkillName->SetText(CardUtil::GetLiveSkillName(_card->skillLiveId));
  _liveSkillLevel->SetText(
      CardUtil::GetLiveSkillLevelText(_card->skillLiveId, _userCard->skillLevel));
  _liveSkillInfo->SetText(
      CardUtil::GetLiveSkillDescription(_card->skillLiveId, _userCard->skillLevel, false));
}

// The button stays at the cap; the popup then says that the card is fully grown.
Task<> CardDetailBaseInfo::OnClickLevelUp() {
  if (!_card || !_userCard) co_return;
  // The popup gets the pointers held now; OnLevelUp is bound to this tab and takes the card that
  // comes back.
  co_await ShowPopup<CardDetailLevelUpPopup>(_card, _userCard, Bind(this, &Self::OnLevelUp));
}

void CardDetailBaseInfo::OnLevelUp(const UserCardModel& userCard) {
  // Copied into a new object, since the argument is a reference. Whoever still holds the previous
  // pointer keeps the card as it was.
  _userCard = std::make_shared<UserCardModel>(userCard);
  UpdateUi();
  if (_onUpdate) _onUpdate(*_userCard);
}

// The panel of a card in a popup embeds this tab without its level-up button.
void UpdateCardDetailBaseInfo(const Ref<Node>& panel, const DTOCard& card,
                              const UserCardModel& userCard) {
  const auto info = panel->GetComponentInChildren<CardDetailBaseInfo>(true);
  if (!info) return;
  // The tab keeps shared pointers beyond this call, while the caller lends plain references, hence
  // the copies.
  info->UpdateUserCard(std::make_shared<DTOCard>(card), std::make_shared<UserCardModel>(userCard));
}

}  // namespace ostrel
