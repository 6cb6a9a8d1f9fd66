#include "server/rules/ranking_bots.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/master/card_tables.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "engine/text/strings.h"

namespace ostrel::server {
namespace {

constexpr std::string_view kBotPrefix = "bot-";

constexpr std::array kBotNames = {
    "ほしみ", "ゆめの", "ことり", "みつば", "しずく", "ひなの", "あまね", "こゆき",
    "つむぎ", "はるか", "なずな", "ももせ", "さくや", "いろは", "ちとせ", "ふうか",
    "まひる", "すみれ", "ときわ", "やよい", "わかな", "りっか", "ゆうひ", "のぞみ",
    "かなで", "ひびき", "あおば", "くるみ", "せいら", "ほのか", "みさき", "るな",
};

// Names past the first few take a family name, so that none carries a number: a number beside a
// rank reads as the rank, and a bot below the player stands one place under the one it names.
constexpr std::array kFamilyNames = {
    "星野", "月島", "花守",   "水瀬", "朝霧", "夕凪", "小鳥遊", "白石", "桜庭", "雪村", "風早",
    "天宮", "宵町", "灯野",   "森川", "藤咲", "春日", "秋月",   "夏目", "冬木", "結城", "七瀬",
    "日向", "一条", "早乙女", "千早", "真白", "久遠", "鈴原",   "綾瀬", "瀬名", "若葉",
};
static_assert(kFamilyNames.size() * kBotNames.size() + kBotNames.size() >= kBotCount);

constexpr std::array kIntroductions = {
    "イベント走ってます！",   "毎日コツコツがんばります。", "推しのために上位を目指します！",
    "のんびりプレイ中です。", "フルコンボ練習中…！",
};

// Titles that a bot shows, by how high it stands.
constexpr std::array kTopEmblems = {2004, 2003, 1003, 3002};
constexpr std::array kOtherEmblems = {1002, 2002, 1101, 3001, 3101, 2101};

}  // namespace

UserModel BotUser(int place) {
  UserModel user;
  user.playerId = fmt::format("{}{:04}", kBotPrefix, place);
  // Seven is prime to the count of names, so the first places take each name once.
  const auto& name = kBotNames[place * 7 % kBotNames.size()];
  const std::size_t later = place - kBotNames.size() - 1;
  // Each later place has a pair of its own: the given name moves with each place, and the family
  // name with each round of the given names.
  user.nickName =
      place <= static_cast<int>(kBotNames.size())
          ? std::string(name)
          : fmt::format("{}{}",
                        kFamilyNames[(later + later / kBotNames.size()) % kFamilyNames.size()],
                        kBotNames[later % kBotNames.size()]);
  // The best have climbed highest.
  user.rank = std::clamp(31 - place / 8, 1, 30);
  return user;
}

std::optional<int> BotPlace(std::string_view playerId) {
  if (!playerId.starts_with(kBotPrefix)) return std::nullopt;
  const auto place = ParseInt(playerId.substr(kBotPrefix.size()));
  if (!place || *place < 1 || *place > kBotCount) return std::nullopt;
  return place;
}

ProfileInfoResponse BotProfile(int place) {
  ProfileInfoResponse answer;
  UserModel& user = answer.profile_user = BotUser(place);
  user.level = std::max(1, 120 - place / 10);
  user.introduction = kIntroductions[place % kIntroductions.size()];
  user.createdAt = fmt::format("2025-{:02}-{:02} 20:00:00", 1 + place % 12, 1 + place % 28);
  const int top = place <= 100 ? kTopEmblems[place % kTopEmblems.size()] : 0;
  user.emblem1 =
      fmt::format("{}_{}", top != 0 ? top : kOtherEmblems[place % kOtherEmblems.size()], place);
  user.bgId = 1 + place % 4;

  const auto cards = MasterDataAccessor::card.All();
  std::vector<std::string> favourites;
  for (std::size_t slot = 0; slot < 5 && cards.size() > 0; ++slot) {
    const auto& card = cards[(place * 13 + slot * 29) % cards.size()];
    favourites.push_back(fmt::format("{}_0", card->id));
  }
  user.profileCards = Join(std::span<const std::string>(favourites), "|");
  const auto groups = MasterDataAccessor::memberGroup.All();
  if (groups.size() > 0)
    user.favoriteMemberGroup = std::to_string(groups[place % groups.size()]->id);
  const auto songs = MasterDataAccessor::music.All();
  if (songs.size() > 0) user.favoriteMusic = std::to_string(songs[place % songs.size()]->id);
  answer.profileUserCardCount = 30 + (kBotCount - place) / 10;
  return answer;
}

}  // namespace ostrel::server
