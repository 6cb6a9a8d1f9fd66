/*
 * Drives the game by script from the home page into its features and back. The roads are a
 * constant table that callers walk through FeatureRoads, and FirstVisit plays one of them from end
 * to end. OpenEveryFeature has to come first for a new player, because the roads to the talks and
 * the circles lead nowhere until the first stories are read. Each function leaves the game on the
 * home page, where the next road begins.
 */
#include "benchmarks/support/features.h"

#include <string>

#include "benchmarks/support/game.h"

namespace ostrel::bench {
namespace {

// The first story with its choice, then each next one from the popup that offers it: the second
// opens the talks, the third the circles.
constexpr char kFirstThreeStories[] =
    "story play 1010101\nwait page story/play\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\nwait closed storyskippopup\n"
    "tap OnClickChoice(0)\nwait seconds 2\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\nwait closed storyskippopup\n"
    "wait seconds 10\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\n"
    "wait open storynextreadwithrewardpopup\n"
    "tap 続けて読む\nwait page story/play\nwait idle\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\nwait closed storyskippopup\n"
    "tap コモレビ・ノーツ\nwait text-part お茶を用意します\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\n"
    "wait open storynextreadwithrewardpopup\n"
    "tap 続けて読む\nwait page story/play\nwait idle\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\nwait closed storyskippopup\n"
    "tap やってみよう\nwait text ひかり\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\nwait closed storyskippopup\n"
    "wait seconds 10\n"
    "tap OnClickOpenClose\ntap OnClickSkip\ntap OnClickPositive\n"
    "wait open storynextreadwithrewardpopup\n"
    "tap あとで";

// Each `into` ends with a wait for idle, so that a measurement of it covers the loading and not
// only the tap. The present box opens as a popup over the home page, so its way back closes that
// popup and settles, where the others use the general way home.
constexpr FeatureRoad kRoads[] = {
    {"the story top", "tap OnClickStory\nwait page story_top\nwait idle", kBackHome},
    {"the talk rooms", "tap OnClickTalk\nwait page talk_top\nwait idle", kBackHome},
    {"the card list", "tap OnClickCharacter\ntap OnClickList\nwait page card_list\nwait idle",
     kBackHome},
    {"the members", "tap OnClickMenu\ntap OnClickMember\nwait page member_top\nwait idle",
     kBackHome},
    {"the gachas", "tap OnClickGacha\nwait page gacha_top\nwait idle", kBackHome},
    {"the profile", "tap OnClickMenu\ntap プロフィール\nwait page profile_top\nwait idle",
     kBackHome},
    {"the present box", "tap OnClickPresentBox\nwait open presentboxviewcontent\nwait idle",
     "tap OnClickClose\nwait closed presentboxviewcontent\nsettle home"},
    {"the missions", "tap OnClickMissionIcon\nwait page challenge_top\nwait idle", kBackHome},
    {"the event", "tap focusOnScroll/OnClick\nwait page event_basic_top\nwait idle", kBackHome},
    {"the exchange shop", "tap OnClickShop\nwait page shop_content\nwait idle", kBackHome},
    // A first visit asks for the player's birthday.
    {"the paid shop", "tap OnClickCurrency\nwait page shop/pay\nwait idle", kBackHome,
     "wait open birthdayregister\ntap OK\ntap 登録する\nwait closed birthdayconfirm\nwait idle"},
    {"the own room", "tap OnClickRoom\nwait page room_top\nwait idle", kBackHome},
    {"the circles", "tap OnClickGuild\nwait page guild_top_content\nwait idle", kBackHome},
    {"the data transfer",
     "tap OnClickMenu\ntap データ引き継ぎ\nwait page data_transfer_content\nwait idle", kBackHome},
};

}  // namespace

// The span views a constant table with static storage, so it and the strings in it stay valid for
// the whole run.
std::span<const FeatureRoad> FeatureRoads() {
  return kRoads;
}

// The script's last tap puts off the story offered next, which still leaves the game away from the
// home page, so the way home is played after it.
void OpenEveryFeature(Game& game) {
  game.Play(kFirstThreeStories);
  game.Play(kBackHome);
}

// The first-visit steps come between the other two because they answer popups that open once the
// feature is at rest. A road with such steps, like the paid shop's, can be taken this way once per
// player: a second time it would wait for a birthday popup that is no longer asked.
void FirstVisit(Game& game, const FeatureRoad& road) {
  game.Play(road.into);
  game.Play(road.firstVisit);
  game.Play(road.back);
}

}  // namespace ostrel::bench
