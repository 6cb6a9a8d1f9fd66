/*
 * Creates a player and fills the tables they start with. CreatePlayer adds the player and makes
 * the call act as them, since many helpers find the player through the call. The order matters:
 * the gifts bring the cards, and the first deck, the profile and the home page are built from
 * those cards. Steps registered through NewPlayerStep run last and can count on all of these rows.
 * A finished tutorial is written early on and can be taken back by SetUpTutorial.
 */
#include "server/rules/new_player.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "data/api/endpoint.h"
#include "data/api/models/card_models.h"
#include "data/api/models/challenge_models.h"
#include "data/api/models/common_key_models.h"
#include "data/api/models/home_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/setting_models.h"
#include "data/api/models/user_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/card_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/grade_tables.h"
#include "data/master/item_tables.h"
#include "data/master/member_tables.h"
#include "data/master/profile_tables.h"
#include "data/master/story_tables.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// One bit for each of the tutorials 1 to 10.
constexpr int kAllTutorials = 2046;
// The number of card fields in a deck row. BuildFirstDeck reads positions 0 to 4 without checking,
// so it relies on StartingCards having made sure of five.
constexpr std::size_t kDeckSize = 5;
constexpr int kFirstCostume = 1;
constexpr auto kReason = AppliEnum::ReasonType::TUTORIAL;

// A static inside a function is built on first use, so a NewPlayerStep in any file can register
// while the program starts, whichever file's globals are set up first.
std::vector<void (*)(Call&)>& Steps() {
  static std::vector<void (*)(Call&)> steps;
  return steps;
}

void SetUpUser(Call& call) {
  UserModel& user = call.Me().User();
  // Names, level and rank come from the first row of each table, so none of these tables may be
  // empty.
  const auto name = Master::userName.All().front();
  user.lastName = name->lastName;
  user.firstName = name->firstName;
  user.nickName = name->nickName;
  user.level = Master::userLevel.All().front()->id;
  user.rank = Master::gradeGroupRank.All().front()->id;
  user.stamina = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax);
  // 2046 is 2 + 4 + ... + 1024: bits 1 to 10 are set and bit 0 is not.
  user.tutorial = kAllTutorials;
  user.staminaRecoveredAt = user.tutorialCompletedAt = user.createdAt = user.loginAt =
      call.NowText();
}

void MeetMembers(Call& call) {
  constexpr int kDefaultTalkIconBase = 100000;
  for (const auto& member : MemberMasterAccessor::GetAvailableList(call.Now())) {
    UserMemberModel& row = call.Me().TableOf<UserMemberModel>().Add();
    row.memberId = member->id;
    row.talkIconId = kDefaultTalkIconBase + member->id;
    row.gradeMemberRankId = Master::gradeMemberRank.All().front()->id;
  }
}

void GrantGifts(Call& call) {
  CurrencyOf(call.Me());
  for (const auto& gift : Master::registerInit.All()) {
    if (AppliDateTimeUtil::IsBetween(gift->startAt, gift->endAt, call.Now()))
      GrantAll(call, gift->rewards, kReason);
  }
}

// The first cards among the gifts; the very first one leads.
Rows<UserCardModel> StartingCards(Player& player) {
  Rows<UserCardModel> cards = player.TableOf<UserCardModel>().All();
  if (cards.size() < kDeckSize)
    throw std::runtime_error("/register/init gives too few cards for a deck");
  cards.resize(kDeckSize);
  return cards;
}

void BuildFirstDeck(Player& player, Rows<UserCardModel> cards) {
  const int center = ConstantMasterAccessor::GetIntValue(ConstantId::kDeckCenterPosition);
  // The position counts from 1. With 3, cards A B C D E become C B A D E, so the leader A stands
  // in the middle. `cards` is a copy, and the caller's list keeps its order.
  std::swap(cards.front(), cards.at(center - 1));

  UserDeckModel& deck = player.TableOf<UserDeckModel>().Add();
  deck.deckNo = 1;
  deck.name = Format(ConstantMasterAccessor::GetStrValue(ConstantId::kDeckNameFormat), deck.deckNo);
  deck.userCardId1 = cards[0]->id;
  deck.userCardId2 = cards[1]->id;
  deck.userCardId3 = cards[2]->id;
  deck.userCardId4 = cards[3]->id;
  deck.userCardId5 = cards[4]->id;
}

void FillProfile(Call& call, const Rows<UserCardModel>& cards) {
  UserModel& user = call.Me().User();
  for (const auto& card : cards) {
    user.profileCards =
        IdList::Append(user.profileCards, fmt::format("{}_{}", card->cardId, card->selectedExceed));
  }
  if (const auto backgrounds = Master::profileBg.All(); !backgrounds.empty()) {
    user.bgId = backgrounds.front()->id;
    // The chosen background is also granted, so that the player owns the one on display.
    Grant(call, RewardType::PROFILEBG, user.bgId, 1, kReason);
  }
}

// The first two members of the deck, and then the leader's card.
void DesignHome(Call& call, const Rows<UserCardModel>& cards) {
  using enum AppliEnum::MypageDesignType;
  const int bgId = ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultMypageBgId);
  Grant(call, RewardType::MYPAGEBG, bgId, 1, kReason);
  const auto memberOf = [](const Row<UserCardModel>& card) {
    return MypageSettingCharaInfo{Master::card.Get(card->cardId)->memberId, kFirstCostume};
  };
  // `cards` is still in gift order here, so cards[0] is the leader on both pages, wherever the
  // center slot is. The second page fills setChara too, as that is where the background goes.
  call.Me().TableOf<MypageSettingModel>().Single().pageInfo = {
      {.myPageNo = 1,
       .type = static_cast<int>(CHARA),
       .setChara = {.charaInfo = {memberOf(cards[0]), memberOf(cards[1])}, .bgId = bgId}},
      {.myPageNo = 2,
       .type = static_cast<int>(CARD),
       .setCard = {.userCardId = cards.front()->id},
       .setChara = {.bgId = bgId}}};
}

void ReleaseFirstStory(Player& player) {
  UserStoryMainModel& story = player.TableOf<UserStoryMainModel>().Add();
  // Each lookup uses the id found before it: part, then chapter, then story.
  story.partId = Master::storyMainPart.All().front()->id;
  story.chapterId = Master::storyMainChapter.All(story.partId).front()->id;
  story.releasedStoryIds = std::to_string(Master::storyMainArtist.All(story.chapterId).front()->id);
}

}  // namespace

void SetNewPlayersCompleteTutorial(Call& call, bool completes) {
  call.World().TableOf<NewPlayerRules>().Single().completesTutorial = completes;
}

void SetUpTutorial(Call& call, UserModel& user) {
  if (call.World().TableOf<NewPlayerRules>().Single().completesTutorial) return;
  // Undoes what SetUpUser wrote, so it has to run after that.
  user.tutorial = 0;
  user.tutorialCompletedAt.clear();
}

NewPlayerStep::NewPlayerStep(void (*step)(Call&)) {
  Steps().push_back(step);
}

Player& CreatePlayer(Call& call) {
  Player& player = call.AddPlayer();
  call.ActAs(player);
  SetUpUser(call);
  MeetMembers(call);
  GrantGifts(call);

  const Rows<UserCardModel> cards = StartingCards(player);
  BuildFirstDeck(player, cards);
  FillProfile(call, cards);
  DesignHome(call, cards);
  ReleaseFirstStory(player);
  player.TableOf<UserChallengeAchievementModel>().Add();
  player.TableOf<StoredSettings>().Single().data = ToJson(UserSettingData());

  // Steps run in the order they registered. Between source files the language does not fix that
  // order, so a step must not rely on one from another file.
  for (const auto step : Steps()) step(call);
  return player;
}

}  // namespace ostrel::server
