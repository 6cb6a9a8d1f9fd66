// The player's designs of the home page: up to five pages, each a card or two members before a
// background.
#include <algorithm>
#include <set>

#include "data/api/endpoints/home_endpoints.h"
#include "data/api/models/card_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/mypage_tables.h"
#include "server/api/route.h"
#include "server/rules/conditions.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::MypageDesignType;

constexpr int kFirstPage = static_cast<int>(AppliEnum::MypagePage::PAGE_1);
constexpr int kLastPage = static_cast<int>(AppliEnum::MypagePage::PAGE_5);
constexpr std::size_t kSides = 2;

// An id that is unknown and one that is not available at the time of the call both give false, so
// callers need no separate lookup.
bool IsAvailable(Call& call, int memberId) {
  return std::ranges::any_of(MemberMasterAccessor::GetAvailableList(call.Now()),
                             [&](const auto& member) { return member->id == memberId; });
}

void CheckCard(Call& call, const MypageSettingSetCard& setCard) {
  // The id is that of the player's own card row, not of the card in the master table; the master
  // id is read from the row further down.
  const auto card = call.Me().TableOf<UserCardModel>().Find(setCard.userCardId);
  Require(!setCard.userCardId.empty() && card != nullptr, "not the player's card");
  // The player may show picture 0, or 1 once the card has been exceeded. A card with exceed 0
  // allows only 0; one with exceed 3 gives min(3, 1) = 1 and allows 0 and 1, but never 2.
  Require(setCard.selectExceed >= 0 && setCard.selectExceed <= std::min(card->exceed, 1),
          "no such picture");
  // The stages are read only if the card has some. A card without them gets an empty list, in
  // which no stage matches, so the page is refused even for picture 0.
  const auto stages = Master::cardExceed.IsExists(card->cardId)
                          ? Master::cardExceed.All(card->cardId).ToVector()
                          : DtoVector<DTOCardExceed>();
  Require(std::ranges::any_of(
              stages, [&](const auto& stage) { return stage->exceed == setCard.selectExceed; }),
          "no such picture");
}

void CheckMember(Call& call, const MypageSettingCharaInfo& chara) {
  // Member 0 is an empty side. It passes without a look at its costume, and CheckChara sees to it
  // that not both sides are empty.
  if (chara.memberId == 0) return;
  Require(IsAvailable(call, chara.memberId), "no such member");
  // The costume is looked up within its member, so another member's costume id is refused. This
  // also has to come before the Find below, whose result is used without a null check.
  Require(Master::mypageCostume.IsExists(chara.memberId) &&
              Master::mypageCostume.IsExistsId(chara.memberId, chara.costumeId),
          "no such costume");
  const auto costume = Master::mypageCostume.Find(chara.memberId, chara.costumeId);
  Require(AppliDateTimeUtil::IsBetween(costume->startAt, costume->endAt, call.Now()),
          "the costume is out of its period");
  Require(AreConditionsMet(call.Me(), costume->releaseConditions), "the costume is locked");
}

void CheckChara(Call& call, const MypageSettingSetChara& setChara) {
  // Must stay ahead of the indexing on the next line, which reads elements 0 and 1 unchecked.
  Require(setChara.charaInfo.size() == kSides, "a page has two sides");
  const auto& [first, second] = std::pair(setChara.charaInfo[0], setChara.charaInfo[1]);
  // Together with the next check this allows one or two different members: (5, 0) and (5, 7) pass,
  // (0, 0) fails here and (5, 5) fails below.
  Require(first.memberId != 0 || second.memberId != 0, "nobody on the page");
  Require(first.memberId != second.memberId, "one member on both sides");
  CheckMember(call, first);
  CheckMember(call, second);

  const auto bg = Master::mypageBg.Find(setChara.bgId);
  Require(bg != nullptr && AppliDateTimeUtil::IsBetween(bg->startAt, bg->endAt, call.Now()),
          "no such background");
  // Being in its period is not enough: the player must also hold a row whose itemId is the
  // background's id.
  Require(
      call.Me().TableOf<UserMypageBgModel>().FindBy(&UserMypageBgModel::itemId, bg->id) != nullptr,
      "the background is not the player's");
}

// What is stored: only the part of the page's type, and a cleared page as type 0.
MypageSettingPageInfo Checked(Call& call, const MypageSettingPageInfo& page) {
  Require(page.myPageNo >= kFirstPage && page.myPageNo <= kLastPage, "no such page");
  // Built from the number and the type alone, so a part that the client sent for another type is
  // dropped unchecked instead of being stored.
  MypageSettingPageInfo stored{.myPageNo = page.myPageNo, .type = page.type};
  // Card pages and cleared pages get two empty sides as well; a page of members replaces them with
  // its own list, which CheckChara has held to exactly two.
  stored.setChara.charaInfo.resize(kSides);
  switch (static_cast<MypageDesignType>(page.type)) {
    case MypageDesignType::NONE:
      break;
    case MypageDesignType::CARD:
      CheckCard(call, page.setCard);
      stored.setCard = page.setCard;
      break;
    case MypageDesignType::CHARA:
      CheckChara(call, page.setChara);
      stored.setChara = page.setChara;
      break;
    default:
      throw Refusal(ResultCode::kBadRequest, "no such kind of page");
  }
  return stored;
}

// Merges the pages sent into those stored: a page that the body does not name stays as it was, and
// a body without pages changes only isRandom.
MypageSettingResponse Update(Call& call, const MypageSettingPostData& body) {
  MypageSettingModel& setting = call.Me().TableOf<MypageSettingModel>().Single();
  setting.isRandom = body.isRandom;
  std::set<int> numbers;
  for (const MypageSettingPageInfo& page :
       body.pageInfo.value_or(std::vector<MypageSettingPageInfo>())) {
    // insert reports false for a number already seen, so two entries for one page are refused
    // rather than the later one winning silently.
    Require(numbers.insert(page.myPageNo).second, "a page twice");
    MypageSettingPageInfo stored = Checked(call, page);
    const auto old =
        std::ranges::find(setting.pageInfo, page.myPageNo, &MypageSettingPageInfo::myPageNo);
    if (old != setting.pageInfo.end()) {
      *old = std::move(stored);
    } else {
      setting.pageInfo.push_back(std::move(stored));
    }
  }
  // New pages are appended, so the order has to be restored: stored pages 1 and 3 with a new page
  // 2 stand as 1, 3, 2 until this sort.
  std::ranges::sort(setting.pageInfo, {}, &MypageSettingPageInfo::myPageNo);
  // Every page answers with both sides, so that no reader has to guess at a missing one.
  for (MypageSettingPageInfo& page : setting.pageInfo) {
    if (page.setChara.charaInfo.size() < kSides) page.setChara.charaInfo.resize(kSides);
  }
  // Looks at the merged setting and not at the body. Clearing page 2 is fine while page 1 shows a
  // card, but clearing the last page in use is refused.
  Require(std::ranges::any_of(setting.pageInfo,
                              [](const auto& page) {
                                return page.type != static_cast<int>(MypageDesignType::NONE);
                              }),
          "every page is empty");
  return {.mypage_setting = setting};
}

const Route kRoutes[] = {{kMypageSettingEndpoint, Update}};

}  // namespace
}  // namespace ostrel::server
