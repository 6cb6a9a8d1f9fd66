// Drawing cards. The server works out every price and count itself, from the tables and the
// player's rows; the client's body only says which way of drawing it means. A gacha that may be
// drawn again keeps its draw open until the player commits it, and grants nothing before.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/api/endpoints/gacha_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/api/models/item_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/gacha_draw.h"
#include "server/api/route.h"
#include "server/rules/costs.h"
#include "server/rules/gacha_counts.h"
#include "server/rules/gacha_odds.h"
#include "server/rules/holdings.h"
#include "server/rules/missions.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// A card that the player already holds is paid out as its member's badges, so many by rarity.
constexpr int kBadgeItemBase = 140005000;
constexpr int kBadgesByRarity[] = {0, 1, 2, 5, 20, 20};

// The draw of a gacha that may be drawn again, until it is committed.
struct OpenRedraw : BaseModel {
  std::string transactionId;
  int gachaId = 0;
  int gachaDetailId = 0;
  bool isFree = false;
  std::vector<int> cardIds;
  OSTREL_DERIVED_FIELDS(OpenRedraw, BaseModel, transactionId, gachaId, gachaDetailId, isFree,
                        cardIds)
};

struct Drawing {
  DtoPtr<DTOGacha> gacha;
  DtoPtr<BaseDtoGachaDetail> option;
};

// The number of the tutorial in which a new player draws for the first time.
constexpr int kGachaTutorialNo = 9;

Drawing Find(Call& call, int gachaId, int detailId) {
  Drawing drawing{.gacha = Master::gacha.Find(gachaId), .option = nullptr};
  Require(drawing.gacha != nullptr, "no such gacha");
  Require(AppliDateTimeUtil::IsBetween(drawing.gacha->startAt, drawing.gacha->endAt, call.Now()),
          "this gacha is closed");
  drawing.option = GachaUtil::GetDtoGachaDetail(gachaId, detailId);
  Require(drawing.option != nullptr, "no such way of drawing");
  const bool tutorialDone = !call.Me().User().tutorialCompletedAt.empty();
  Require(tutorialDone != (drawing.gacha->type == "Tutorial"), "not for this player");
  return drawing;
}

// The oldest first. Each spent ticket leaves the player's rows and is named in the answer.
std::vector<std::string> SpendTickets(Call& call, int ticketId, int number) {
  std::vector<std::string> spent;
  const auto table = call.Me().TableOf<UserTicketModel>();
  for (const auto& ticket : table.All()) {
    if (static_cast<int>(spent.size()) == number) break;
    if (ticket->ticketId == ticketId && !AppliDateTimeUtil::IsOver(ticket->expiredAt, call.Now()))
      spent.push_back(ticket->id);
  }
  Require(static_cast<int>(spent.size()) == number, "not enough tickets", ResultCode::kNotEnough);
  for (const auto& id : spent) table.Remove(id);
  return spent;
}

// Refuses what the buttons would not offer: a used-up option, a step out of turn, a free draw
// that is not free.
GachaUtil::ConsumeData Price(Call& call, const Drawing& drawing, bool isFree) {
  const DTOGacha& gacha = *drawing.gacha;
  const BaseDtoGachaDetail& option = *drawing.option;
  const UserGachaCountModel& count = GachaCountOf(call, gacha.id, option);
  Require(!GachaUtil::IsDrawLimitReached(gacha, option, count.drawCount), "no more draws");
  if (gacha.type == "Step" && option.step >= 1) {
    const auto shown = GachaUtil::GetShownOptions(gacha, [&](int detailId) {
      const auto other = GachaUtil::GetDtoGachaDetail(gacha.id, detailId);
      return other ? GachaCountOf(call, gacha.id, *other).drawCount : 0;
    });
    Require(std::ranges::count(shown, option.id, &BaseDtoGachaDetail::id) > 0, "not this step yet");
  }
  const auto consume = GachaUtil::ConsumeOf(gacha, option, count.freeDrawCount,
                                            GachaTicketsHeld(call, option.ticketId));
  Require(consume.IsFree() == isFree, "the price has changed");
  return consume;
}

void Pay(Call& call, const Drawing& drawing, const GachaUtil::ConsumeData& consume,
         GachaDrawResponse& answer) {
  if (consume.tickets > 0) {
    answer.deleted_user_ticket_ids = SpendTickets(call, drawing.option->ticketId, consume.tickets);
  }
  if (consume.currency > 0) {
    if (drawing.option->isPaid >= 1) {
      Require(CurrencyOf(call.Me()).paid >= consume.currency, "not enough paid currency",
              ResultCode::kNotEnough);
      TakePaidCurrency(call, consume.currency);
    } else {
      Take(call, RewardType::CURRENCY, CurrencyOf(call.Me()).currencyId, consume.currency);
    }
  }
  UserGachaCountModel& count = GachaCountOf(call, drawing.gacha->id, *drawing.option);
  ++count.drawCount;
  if (consume.IsFree()) ++count.freeDrawCount;
}

std::vector<int> DrawCards(Call& call, const BaseDtoGachaDetail& option) {
  std::vector<int> cards;
  const int times = option.times == 10 ? 10 : 1;
  for (int i = 0; i < times; ++i) {
    const bool special = i == times - 1 && times == 10 && option.specialBundleId >= 1;
    cards.push_back(DrawCard(call, special ? option.specialBundleId : option.bundleId));
  }
  return cards;
}

RewardModel CardReward(int cardId) {
  return {.type = static_cast<int>(RewardType::CARD),
          .masterId = cardId,
          .number = 1,
          .reasonId = static_cast<int>(AppliEnum::ReasonType::GACHA)};
}

// A new card joins the collection; a copy raises its live skill by one and comes as badges.
void GrantCards(Call& call, const std::vector<int>& cardIds) {
  for (const int cardId : cardIds) {
    const auto card = Master::card.Get(cardId);
    const auto owned = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, cardId);
    if (!owned || owned->totalCount == 0) {
      Grant(call, CardReward(cardId));
      continue;
    }
    const auto maxLevel = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(*card);
    owned->skillLevel =
        std::min(owned->skillLevel + 1, maxLevel ? maxLevel->level : owned->skillLevel);
    ++owned->totalCount;
    const int rarity = std::clamp(card->rarity, 0, 5);
    Grant(call, {.type = static_cast<int>(RewardType::ITEM),
                 .masterId = kBadgeItemBase + card->memberId,
                 .number = kBadgesByRarity[rarity],
                 .reasonId = static_cast<int>(AppliEnum::ReasonType::GACHA),
                 .typeConverted = static_cast<int>(RewardType::CARD),
                 .masterIdConverted = cardId,
                 .numberConverted = 1});
  }
}

// What comes with a draw besides its cards: the gacha point and the option's bonus.
void GrantExtras(Call& call, const BaseDtoGachaDetail& option) {
  if (option.addGachaPoint >= 1) {
    Grant(call, RewardType::ITEM, option.addGachaPoint, option.times,
          AppliEnum::ReasonType::GACHA_COIN);
  }
  GrantAll(call, option.rewards, AppliEnum::ReasonType::GACHA_BONUS);
}

Rows<UserGachaCountModel> AllCounts(Call& call) {
  for (const auto& gacha : Master::gacha.All()) {
    for (const auto& option : GachaUtil::GetDtoGachaDetailList(*gacha)) {
      const auto row =
          call.Me().TableOf<UserGachaCountModel>().Find(GachaCountId(gacha->id, option->id));
      if (row) GachaCountOf(call, gacha->id, *option);
    }
  }
  return call.Me().TableOf<UserGachaCountModel>().All();
}

GachaInfoResponseData Info(Call& call, const BaseAppliPostBody&) {
  GachaInfoResponseData answer;
  answer.user_gacha_count = AllCounts(call);
  // The tutorial's gachas are for the tutorial, and the others for after it.
  const bool tutorialDone = !call.Me().User().tutorialCompletedAt.empty();
  for (const auto& gacha : Master::gacha.All()) {
    if (AppliDateTimeUtil::IsBetween(gacha->startAt, gacha->endAt, call.Now()) &&
        tutorialDone != (gacha->type == "Tutorial"))
      answer.gacha_ids.push_back(gacha->id);
  }
  return answer;
}

GachaDrawResponse Draw(Call& call, const GachaDrawPostData& body) {
  const Drawing drawing = Find(call, body.gachaId, body.gachaDetailId);
  Require(drawing.gacha->isRedraw == 0, "this gacha is drawn until committed");
  GachaDrawResponse answer;
  Pay(call, drawing, Price(call, drawing, body.isFree), answer);
  const std::vector<int> cardIds = DrawCards(call, *drawing.option);
  GrantCards(call, cardIds);
  AdvanceMissions(call, "GachaDraw", static_cast<int>(cardIds.size()));
  GrantExtras(call, *drawing.option);
  answer.user_gacha_count = call.Me().TableOf<UserGachaCountModel>().Changed();
  return answer;
}

// Shows cards without granting them; the price is checked now and taken at the commit.
GachaRetryDrawResponse RetryDraw(Call& call, const GachaRetryDrawPostData& body) {
  const Drawing drawing = Find(call, body.gachaId, body.gachaDetailId);
  Require(drawing.gacha->isRedraw >= 1, "this gacha is not drawn again");
  const auto consume = Price(call, drawing, body.isFree);
  Require(GachaTicketsHeld(call, drawing.option->ticketId) >= consume.tickets, "not enough tickets",
          ResultCode::kNotEnough);
  const auto& currency = CurrencyOf(call.Me());
  Require((drawing.option->isPaid >= 1 ? currency.paid : currency.paid + currency.free) >=
              consume.currency,
          "not enough currency", ResultCode::kNotEnough);

  OpenRedraw& open = call.Me().TableOf<OpenRedraw>().Single();
  open.transactionId =
      fmt::format("{}-{}-{}", body.gachaId, body.gachaDetailId, call.RandomBelow(1 << 30));
  open.gachaId = body.gachaId;
  open.gachaDetailId = body.gachaDetailId;
  open.isFree = body.isFree;
  open.cardIds = DrawCards(call, *drawing.option);
  for (const int cardId : open.cardIds) {
    RewardModel reward = CardReward(cardId);
    reward.id = std::to_string(call.rewards.size() + 1);
    call.rewards.push_back(MakeRow(std::move(reward)));
  }
  return {.transactionId = open.transactionId};
}

GachaDrawResponse Commit(Call& call, const GachaRetryCommitPostData& body) {
  OpenRedraw& open = call.Me().TableOf<OpenRedraw>().Single();
  Require(!open.transactionId.empty() && open.transactionId == body.transactionId &&
              open.gachaId == body.gachaId && open.gachaDetailId == body.gachaDetailId,
          "no such draw to commit");
  const Drawing drawing = Find(call, body.gachaId, body.gachaDetailId);
  GachaDrawResponse answer;
  Pay(call, drawing, Price(call, drawing, open.isFree), answer);
  GrantCards(call, open.cardIds);
  AdvanceMissions(call, "GachaDraw", static_cast<int>(open.cardIds.size()));
  GrantExtras(call, *drawing.option);
  open.transactionId.clear();
  open.cardIds.clear();
  // Kept, the tutorial's draw is that tutorial's step done: a restart before the client clears it
  // must not offer a second draw.
  if (drawing.gacha->type == "Tutorial") call.Me().User().tutorial |= 1 << kGachaTutorialNo;
  answer.user_gacha_count = call.Me().TableOf<UserGachaCountModel>().Changed();
  return answer;
}

const Route kRoutes[] = {
    {kGachaInfoEndpoint, Info},
    {kGachaDrawEndpoint, Draw},
    {kGachaRetryDrawEndpoint, RetryDraw},
    {kGachaRetryCommitEndpoint, Commit},
};

}  // namespace
}  // namespace ostrel::server
