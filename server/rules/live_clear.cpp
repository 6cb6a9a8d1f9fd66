/*
 * Pays out a cleared live. RewardClear raises the song's record, grants the stage's rewards and an
 * event's share, advances missions, and then releases stories and fills the answer. That order
 * matters, because stories depend on the fans and ranks gained before, and the answer has to show
 * the cards and the user after all gains. The boost chosen at the start multiplies most of the
 * rewards.
 */
#include <algorithm>
#include <array>

#include "data/common/appli_enum/rewards.h"
#include "data/common/id_list.h"
#include "data/master/constant_tables.h"
#include "data/master/event_tables.h"
#include "data/master/quest_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/music_util.h"
#include "engine/text/strings.h"
#include "server/api/call.h"
#include "server/rules/event_points.h"
#include "server/rules/growth.h"
#include "server/rules/live.h"
#include "server/rules/missions.h"
#include "server/rules/rewards.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;
using AppliEnum::QuestType;
using AppliEnum::ReasonType;

// Without a boost all factors are 1, so the callers can multiply without asking.
DTOQuestMainBoost BoostOf(const StartedLive& live) {
  if (const auto boost = Master::questMainBoost.Find(live.boostId)) return *boost;
  return {.dropRewardTimes = 1, .bonusRewardTimes = 1, .resultRewardTimes = 1};
}

Rows<UserCardModel> CardsOf(Player& player, const StartedLive& live) {
  Rows<UserCardModel> cards;
  for (const std::string& id : live.cardIds) {
    cards.push_back(player.TableOf<UserCardModel>().Find(id));
    // A card may have left the player since the start of the live, and the callers read the rows
    // without a test.
    Require(cards.back() != nullptr, "a card of the deck is gone");
  }
  return cards;
}

// A song has one record per difficulty, which is added on the first clear.
UserMusicModel& RecordOf(Player& player, const StartedLive& live) {
  const auto records = player.TableOf<UserMusicModel>();
  for (const auto& record : records.All()) {
    if (record->musicId == live.musicId && record->difficult == live.difficult) return *record;
  }
  UserMusicModel& record = records.Add();
  record.musicId = live.musicId;
  record.difficult = live.difficult;
  return record;
}

int ProgressIn(const DTOMusicDetailChallenge& goal, const UserMusicModel& record) {
  switch (MusicChallengeType{goal.type}) {
    case MusicChallengeType::Combo:
      return record.maxCombo;
    case MusicChallengeType::Score:
      return record.highScore;
    case MusicChallengeType::Clear:
      return record.clearCount;
  }
  // A goal of another type reads 0 both before and after, so UpdateRecord does not pay it.
  return 0;
}

void KeepBestDeck(Player& player, const StartedLive& live, int score) {
  // There is one best deck per song and difficulty, and a better score replaces it.
  BestDeck& best = player.TableOf<BestDeck>().Obtain(&BestDeck::id,
                                                     BestDeck::IdOf(live.musicId, live.difficult));
  best.score = score;
  best.cards.clear();
  // Copies the cards, because the player's own rows go on growing after this live.
  for (const auto& card : CardsOf(player, live))
    best.cards.push_back(MakeRow(UserCardModel(*card)));
}

// The record of a song at one difficulty as the goals last paid for it, which older servers kept
// while a failed live had raised the record past that: what the failure reached is paid at the
// next clear, whose result lists the goals' rewards. A failure now keeps nothing, so none is added.
struct PaidRecord : BaseModel {
  UserMusicModel record;
  OSTREL_DERIVED_FIELDS(PaidRecord, BaseModel, record)
};

// Raises the best score and combo.
UserMusicModel RaiseRecord(Call& call, const StartedLive& live, UserMusicModel& record, int score,
                           int combo) {
  // A copy and not a reference, as the next lines change the record.
  const UserMusicModel before = record;
  record.highScore = std::max(record.highScore, score);
  record.maxCombo = std::max(record.maxCombo, combo);
  // An equal score keeps the deck that reached it first.
  if (record.highScore > before.highScore) KeepBestDeck(call.Me(), live, record.highScore);
  return before;
}

void UpdateRecord(Call& call, const StartedLive& live, const QuestEndPostData& result) {
  UserMusicModel& record = RecordOf(call.Me(), live);
  const UserMusicModel before = RaiseRecord(call, live, record, result.score, result.combo);
  ++record.clearCount;
  // A full combo once reached stays, whatever later clears bring.
  record.isFullCombo |= result.isFullCombo;
  record.isPerfectFullCombo |= result.isPerfectFullCombo;

  const auto unpaid = call.Me().TableOf<PaidRecord>();
  const std::string id = BestDeck::IdOf(live.musicId, live.difficult);
  const Row<PaidRecord> paid = unpaid.Find(id);
  // An example with a score goal at 800: if the last paid record is 700 and the record already
  // stood at 850, comparing with 850 would miss the goal, but comparing with 700 pays it now.
  const UserMusicModel& paidFor = paid ? paid->record : before;
  for (const auto& goal : Master::musicDetailChallenge.All(live.musicId)) {
    // Pays a goal when this clear crosses its threshold: a goal of 5 clears is paid on the way
    // from 4 to 5, and not at 6.
    if (goal->difficult == live.difficult && ProgressIn(*goal, paidFor) < goal->from &&
        goal->from <= ProgressIn(*goal, record)) {
      GrantAll(call, goal->rewards, ReasonType::QUEST_MUSIC_CHALLENGE);
    }
  }
  // Removed once the goals are paid, so the next clear compares with the record itself again.
  unpaid.Remove(id);
}

void GrantTimes(Call& call, const DataConvertUtil::RewardData& entry, int times,
                ReasonType reason) {
  RewardModel reward = entry.ToRewardModel();
  reward.number *= times;
  reward.eventId = entry.eventId;
  // The result page draws every drop as a plain item, and an event's own is none.
  reward.reasonId = entry.rewardType == RewardType::EVENTITEM ? 0 : static_cast<int>(reason);
  Grant(call, std::move(reward));
}

void GrantDrops(Call& call, std::string_view drops, int times) {
  for (const auto& entry : DataConvertUtil::RewardList(drops).rewardList) {
    GrantTimes(call, entry, times, ReasonType::QUEST_DROP);
  }
}

// The client draws how many bonus notes there are, so this is all that can be checked.
int MostNotes(std::string_view appearance) {
  // The first number of an entry is a count of notes, and the largest is the limit: counts of 1, 3
  // and 5 allow 5, and an empty text allows none.
  int most = 0;
  for (const std::string& entry : IdList::Entries(appearance)) {
    const std::vector<int> pair = DataConvertUtil::ToIntList(entry, DataConvertUtil::DATA_SPLIT);
    if (!pair.empty()) most = std::max(most, pair.front());
  }
  return most;
}

// The notes of one colour: how many the client reports as caught, and the stage's texts for their
// number and their lots. The views point into the stage, so they must not outlive it.
struct BonusNotes {
  int caught;
  std::string_view appearance;
  std::string_view lots;
  ReasonType reason;
};

void DrawLots(Call& call, const BonusNotes& notes, int times) {
  const auto lots = DataConvertUtil::LotRewardList(notes.lots).lotRewardList;
  int totalOdds = 0;
  for (const auto& lot : lots) totalOdds += lot.odds;
  // Without odds there is nothing to draw, and the random number below needs a range above 0.
  if (totalOdds <= 0) return;
  // The reported number is cut to what the stage can show, and a negative one draws nothing.
  for (int left = std::min(notes.caught, MostNotes(notes.appearance)); left > 0; --left) {
    int roll = call.RandomBelow(totalOdds);
    // Takes the odds off the roll until it falls below 0. With odds of 50, 30 and 20, a roll of 60
    // goes to 10 and then to -20, which is the second lot. The roll is below the total, so a lot
    // is always found.
    const auto drawn =
        std::ranges::find_if(lots, [&](const auto& lot) { return (roll -= lot.odds) < 0; });
    GrantTimes(call, *drawn, times, notes.reason);
  }
}

// What the stages of main and daily lives have in common.
template <class Stage>
void GrantStage(Call& call, const StartedLive& live, const Stage& stage,
                const QuestEndPostData& result) {
  // The boost has three factors: one for experience, fans and coins, one for drops, and one for
  // bonus notes.
  const DTOQuestMainBoost boost = BoostOf(live);
  AddUserExperience(call, stage.userExp * boost.resultRewardTimes);
  for (const auto& card : CardsOf(call.Me(), live)) {
    AddCardExperience(*card, stage.cardExp * boost.resultRewardTimes);
    AddCardFans(call, *card, stage.cardFan * boost.resultRewardTimes);
  }
  Grant(call, RewardType::ITEM, ConstantMasterAccessor::GetIntValue(ConstantId::kCoinItemId),
        stage.coin * boost.resultRewardTimes, ReasonType::QUEST_DROP);
  GrantDrops(call, stage.dropRewards, boost.dropRewardTimes);

  const BonusNotes colors[] = {
      {result.goldNoteNumber, stage.goldDropNoteAppearance, stage.goldDropNoteLotRewards,
       ReasonType::QUEST_GOLD},
      {result.silverNoteNumber, stage.silverDropNoteAppearance, stage.silverDropNoteLotRewards,
       ReasonType::QUEST_SILVER},
      {result.bronzeNoteNumber, stage.bronzeDropNoteAppearance, stage.bronzeDropNoteLotRewards,
       ReasonType::QUEST_BRONZE},
  };
  for (const BonusNotes& notes : colors) DrawLots(call, notes, boost.bonusRewardTimes);
}

void GrantDaily(Call& call, const StartedLive& live, const QuestEndPostData& result) {
  const auto stage = Master::questDailyStage.Find(live.chapterId, live.stageId);
  GrantStage(call, live, *stage, result);
  const AppliEnum::Rank rank =
      MusicUtil::GetRank(live.musicId, live.difficult, MusicChallengeType::Score, result.score);
  // A score below the lowest rank still gets the stage's rewards above, but no rank drops.
  if (rank == AppliEnum::Rank::NONE) return;
  // The order must follow the enum from C upwards, because the rank's distance from C is the
  // index: C is 0 and B is 1.
  const std::array byRank{&stage->dropRewardsC, &stage->dropRewardsB, &stage->dropRewardsA,
                          &stage->dropRewardsS, &stage->dropRewardsSS};
  // Rank drops are given once, whatever the boost.
  GrantDrops(call, *byRank.at(static_cast<int>(rank) - static_cast<int>(AppliEnum::Rank::C)), 1);
}

void GrantEventShare(Call& call, const StartedLive& live) {
  const auto stage = Master::eventBasicQuestStage.Find(live.eventId, live.chapterId, live.stageId);
  const DTOQuestMainBoost boost = BoostOf(live);
  GrantDrops(call, stage->dropRewards, boost.dropRewardTimes);
  // A text that is no number counts as 0 points, which AddEventPoint ignores.
  AddEventPoint(call, live.eventId,
                ParseInt(stage->eventPoint).value_or(0) * boost.resultRewardTimes);
}

}  // namespace

QuestEndResponse RewardClear(Call& call, const StartedLive& live, const QuestEndPostData& result) {
  // Stands before the first change, so a refused result has granted nothing here.
  Require(result.score >= 0 && result.combo >= 0, "no such result");
  // The tutorial's live plays a chart of its own, so no difficulty of the song was played.
  if (!call.Me().User().tutorialCompletedAt.empty()) UpdateRecord(call, live, result);
  if (live.questType == QuestType::DAILY) {
    GrantDaily(call, live, result);
  } else {
    // An event's live takes this path too and gets its event share on top.
    GrantStage(call, live, *Master::questMainStage.Find(live.chapterId, live.stageId), result);
  }
  if (live.questType == QuestType::EVENT) GrantEventShare(call, live);
  AdvanceMissions(call, "LiveClear", 1, std::to_string(live.musicId));

  // The result pages read these from the answer, changed or not.
  QuestEndResponse answer;
  // Runs after all grants, so a story that needs a rank or card won in this live is released with
  // the same answer.
  answer.releasedStoryIds = ReleaseEarnedStories(call);
  answer.user = call.Me().User();
  // Read again after the growth, so the answer carries the new levels and fans.
  answer.user_card = CardsOf(call.Me(), live);
  answer.user_music = call.Me().TableOf<UserMusicModel>().Changed();
  return answer;
}

}  // namespace ostrel::server
