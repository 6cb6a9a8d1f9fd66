/*
 * Checks that ids named in one table exist as rows in another, and throws a ContentError at the
 * first that does not. LinkChecker first gathers the ids of every table and then goes through the
 * tables one by one. Three kinds of link are followed: cells listed in kFieldLinks, reward and
 * release condition texts, and the files of indexed tables listed in kIndexLinks. Require looks an
 * id up and fails at the place that _path and _line hold, so these are set before each check.
 */
#include "tools/content/master/table_links.h"

#include <set>

#include <fmt/format.h>

#include "data/common/appli_enum/stories.h"
#include "data/common/reward_type.h"
#include "engine/text/strings.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

// As the table of a FieldLink, makes the link hold wherever the field occurs.
constexpr std::string_view kAnyTable;

// `field` of `table` holds an id of `target`, or several joined by "|".
struct FieldLink {
  std::string_view table;
  std::string_view field;
  // A target with "{0}" can have several files; a row in any of them will do.
  std::string_view target;
};

// Fields such as type and seriesId lead to a different target in each table, so they are tied to a
// table by name. Each target has to be a known key path, because Require looks it up with at(),
// which throws for others.
constexpr FieldLink kFieldLinks[] = {
    {kAnyTable, "artistStoryId", "/story/main/artist/{0}"},
    {kAnyTable, "attribute", "/attribute"},
    {kAnyTable, "bundleId", "/gacha/bundle/{0}"},
    {kAnyTable, "cardId", "/card"},
    {kAnyTable, "challengeAchievementId", "/challenge/achievement"},
    {kAnyTable, "challengeBeginnerId", "/challenge/beginner"},
    {kAnyTable, "challengeContentId", "/challenge/content"},
    {kAnyTable, "challengeDailyId", "/challenge/daily"},
    {kAnyTable, "challengeGuideId", "/challenge/guide"},
    {kAnyTable, "challengeTypeId", "/quest/try/challengetype"},
    {kAnyTable, "challengeWeeklyId", "/challenge/weekly"},
    {kAnyTable, "chapterId", "/story/main/chapter/{0}"},
    {kAnyTable, "difficult", "/music/difficult"},
    {kAnyTable, "eventId", "/events"},
    {kAnyTable, "gachaId", "/gacha"},
    {kAnyTable, "lotteryId", "/shop/lottery"},
    {kAnyTable, "memberId", "/member"},
    {kAnyTable, "memberIds", "/member"},
    {kAnyTable, "memberRankId", "/grade/member/rank"},
    {kAnyTable, "musicId", "/music"},
    {kAnyTable, "periodId", "/story/main/map/period"},
    {kAnyTable, "productIds", "/shop/product"},
    {kAnyTable, "pushId", "/notification/push"},
    {kAnyTable, "reasonId", "/reason"},
    {kAnyTable, "rewardTypeId", "/reward/type"},
    {kAnyTable, "roomId", "/talk/room"},
    {kAnyTable, "roomIds", "/talk/room"},
    {kAnyTable, "scoreMissionTypeId", "/score/mission/type"},
    {kAnyTable, "skillAwakeningId", "/card/skill/ingame/awakening/master"},
    {kAnyTable, "skillCenterId", "/card/skill/center/master"},
    {kAnyTable, "skillLiveId", "/card/skill/ingame/live/master"},
    {kAnyTable, "specialBundleId", "/gacha/bundle/{0}"},
    {kAnyTable, "termId", "/concierge/mypage/term"},
    {kAnyTable, "ticketId", "/ticket"},
    {kAnyTable, "timeId", "/concierge/mypage/time"},
    {kAnyTable, "unlockContentId", "/release/content"},
    {"/card", "rarity", "/card/rarity"},
    {"/card", "seriesId", "/card/series"},
    {"/card/skill/center/master", "type", "/card/skill/center/type"},
    {"/card/skill/ingame/awakening/master", "type", "/card/skill/ingame/type"},
    {"/card/skill/ingame/live/master", "type", "/card/skill/ingame/type"},
    {"/challenge/beginner", "groupId", "/challenge/beginner/group"},
    {"/challenge/content", "categoryId", "/challenge/content/category"},
    {"/concierge/mypage/term", "typeId", "/concierge/mypage/type"},
    {"/emblem", "category", "/emblem/category"},
    {"/event/basic/{0}/quest/chapter", "id", "/quest/main/chapter"},
    {"/guild/stamp", "seriesId", "/guild/stamp/series"},
    {"/member/personal/detail/{0}", "typeId", "/member/personal/type"},
    {"/music/detail/{0}/difficult", "level", "/music/level"},
    {"/room/item", "type", "/room/item/type"},
    {"/shop/product", "type", "/shop/product/type"},
    {"/story/main/artist/{0}", "nextStoryId", "/story/main/artist/{0}"},
    {"/story/main/profile/{0}", "nextStoryId", "/story/main/profile/{0}"},
    {"/talk", "groupId", "/talk/group/{0}"},
    {"/talk/icon", "seriesId", "/talk/icon/series"},
};

// kForEach demands a file for each row of the owner; kForSome lets rows go without one. In both
// cases a file's index must be an id of the owner, or 0.
enum class Files { kForSome, kForEach };

// The tables whose keys begin with `prefix` have a file per id of `owner`.
struct IndexLink {
  // Also covers deeper tables: "/music/detail/" takes in "/music/detail/{0}/difficult".
  std::string_view prefix;
  std::string_view owner;
  Files files;
};

constexpr IndexLink kIndexLinks[] = {
    {"/card/exceed/", "/card", Files::kForEach},
    {"/card/level/rarity/", "/card/rarity", Files::kForEach},
    {"/card/relation/rarity/", "/card/rarity", Files::kForEach},
    {"/card/skill/ingame/live/detail/", "/card/skill/ingame/live/master", Files::kForEach},
    {"/card/skill/ingame/live/level/rarity/", "/card/rarity", Files::kForSome},
    {"/challenge/special/reward/", "/challenge/special/season", Files::kForEach},
    {"/concierge/mypage/member/", "/member", Files::kForEach},
    {"/event/basic/", "/events", Files::kForSome},
    {"/gacha/beginner/", "/gacha", Files::kForSome},
    {"/gacha/bundle/", "/gacha", Files::kForEach},
    {"/gacha/common/", "/gacha", Files::kForSome},
    {"/gacha/description/", "/gacha", Files::kForEach},
    {"/gacha/odds/", "/gacha/bundle/{0}", Files::kForEach},
    {"/gacha/step/", "/gacha", Files::kForSome},
    {"/gacha/ticket/", "/gacha", Files::kForSome},
    {"/gacha/tutorial/", "/gacha", Files::kForSome},
    {"/grade/member/reward/", "/member", Files::kForEach},
    {"/login/bonus/message/", "/login/bonus", Files::kForSome},
    {"/login/bonus/reward/", "/login/bonus", Files::kForEach},
    {"/member/personal/detail/", "/member", Files::kForEach},
    {"/music/detail/", "/music", Files::kForEach},
    {"/mypage/costume/", "/member", Files::kForEach},
    {"/quest/daily/stage/", "/quest/daily/chapter", Files::kForEach},
    {"/quest/main/stage/", "/quest/main/chapter", Files::kForEach},
    {"/quest/try/challenge/", "/quest/try/chapter", Files::kForSome},
    {"/quest/try/stage/", "/quest/try/chapter", Files::kForEach},
    {"/shop/common/", "/shop", Files::kForSome},
    {"/shop/lottery/", "/shop/lottery", Files::kForEach},
    {"/shop/stock/", "/shop", Files::kForSome},
    {"/story/event/basic/", "/events", Files::kForSome},
    {"/story/main/artist/", "/story/main/chapter/{0}", Files::kForEach},
    {"/story/main/chapter/", "/story/main/part", Files::kForEach},
    {"/story/main/profile/", "/member", Files::kForEach},
    {"/talk/group/", "/talk/room", Files::kForEach},
    {"/talk/message/", "/talk", Files::kForEach},
};

// A type that is not listed has only the type itself checked, not the id beside it.
const std::map<RewardType, std::string_view> kRewardTables = {
    {RewardType::CURRENCY, "/currency"},
    {RewardType::CARD, "/card"},
    {RewardType::RECOVERY, "/recovery"},
    {RewardType::ITEM, "/item"},
    {RewardType::TICKET, "/ticket"},
    {RewardType::SELECTTICKET, "/selectticket"},
    {RewardType::EMBLEM, "/emblem"},
    {RewardType::TALK, "/talk"},
    {RewardType::TALKICON, "/talk/icon"},
    {RewardType::TALKTHEME, "/talk/theme"},
    {RewardType::ROOMBG, "/room/bg"},
    {RewardType::ROOMDISPLAY, "/room/display"},
    {RewardType::ROOMITEM, "/room/item"},
    {RewardType::ROOMITEMTRADING, "/room/item"},
    {RewardType::STAMP, "/guild/stamp"},
    {RewardType::VOICE, "/member/voice"},
    {RewardType::PROFILEBG, "/profile/bg"},
    {RewardType::MYPAGEBG, "/mypage/bg"},
    {RewardType::EVENTITEM, "/event/basic/{0}/item"},
};

const std::map<AppliEnum::StoryType, std::string_view> kStoryTables = {
    {AppliEnum::StoryType::ARTIST, "/story/main/artist/{0}"},
    {AppliEnum::StoryType::PROFILE, "/story/main/profile/{0}"},
    {AppliEnum::StoryType::SIDE, "/story/main/side/episode"},
    {AppliEnum::StoryType::EVENT, "/story/event/basic/{0}/episode"},
};

bool HoldsRewards(std::string_view field) {
  return field == "rewards" || field == "consumeItem" || Contains(field, "Rewards");
}

class LinkChecker {
 public:
  // All ids must be in place before the first check, as a table may name rows of one that comes
  // later in the map. Ids from all files of a table go into one set, whatever their index.
  explicit LinkChecker(const SourceTables& tables) : _tables(tables) {
    for (const auto& [keyPath, table] : tables) {
      std::set<int>& ids = _ids[keyPath];
      for (const auto& [index, file] : table.files) {
        for (const SourceRow& row : file.rows) ids.insert(row.Int("id"));
      }
    }
  }

  void Check(const SourceTable& table) {
    _path = table.path;
    for (const auto& [index, file] : table.files) {
      for (const SourceRow& row : file.rows) CheckRow(table.info.keyPath, row);
    }
    for (const IndexLink& link : kIndexLinks) {
      const std::string_view keyPath = table.info.keyPath;
      // Without "{0}" a table has no index to compare, even if its key begins with the prefix.
      if (keyPath.starts_with(link.prefix) && Contains(keyPath, "{0}")) CheckFiles(table, link);
    }
  }

 private:
  void CheckRow(std::string_view keyPath, const SourceRow& row) {
    _line = row.line;
    for (const FieldLink& link : kFieldLinks) {
      const auto cell = row.values.find(link.field);
      if (cell == row.values.end() || (link.table != kAnyTable && link.table != keyPath)) continue;
      // A cell is either one id or a text of ids: "3|5" has both 3 and 5 looked up, and an empty
      // text passes because no minimum is asked.
      if (const int* id = std::get_if<int>(&cell->second)) {
        if (!IsSingingGroup(keyPath, link, *id)) Require(link.target, *id);
      } else {
        for (const int listed : Numbers(std::get<std::string>(cell->second), "|", 0))
          Require(link.target, listed);
      }
    }
    for (const auto& [field, value] : row.values) {
      const auto* text = std::get_if<std::string>(&value);
      if (!text) continue;
      // One cell can hold several entries, and any of the three signs divides them. As rewards,
      // "4-12-1|6-3-5" gives two, of types 4 and 6 with ids 12 and 3; the third number has to be
      // there but is not looked up.
      for (const std::string& entry : SplitAny(*text, "|&$", EmptyPieces::Drop)) {
        if (HoldsRewards(field)) CheckReward(Numbers(entry, "-", 3));
        if (field == "releaseConditions") CheckCondition(entry);
      }
    }
  }

  // The singer of a song's version may be a group in place of a member.
  bool IsSingingGroup(std::string_view keyPath, const FieldLink& link, int id) const {
    // The groups are consulted for this one field only. An id found there skips the check against
    // /member, and any other id still has to be a member.
    return keyPath == "/music/detail/{0}/version" && link.field == "memberId" &&
           _ids.at("/member/group").contains(id);
  }

  // Needs a type and an id in front; both callers have made sure of three numbers.
  void CheckReward(std::span<const int> reward) const {
    Require("/reward/type", reward[0]);
    const auto table = kRewardTables.find(static_cast<RewardType>(reward[0]));
    if (table != kRewardTables.end()) Require(table->second, reward[1]);
  }

  void CheckCondition(const std::string& condition) const {
    using enum AppliEnum::ReleaseConditionType;
    // Each kind splits the text again and states how many numbers it needs, so a short condition
    // fails with that count.
    const auto fields = [&](std::size_t count) { return Numbers(condition, "-", count); };
    switch (static_cast<AppliEnum::ReleaseConditionType>(fields(1)[0])) {
      case Item:
        // Drops the kind in front, leaving a reward of three numbers. The vector lives until the
        // call returns, so the span stays valid.
        return CheckReward(std::span<const int>(fields(4)).subspan(1));
      case Story:
        return RequireStory(fields(3)[2]);
      case MemberRank:
        Require("/grade/member/rank", fields(3)[2]);
        return Require("/member", fields(3)[1]);
      case MemberFan:
        // The third number must be present but is not compared with a table.
        return Require("/member", fields(3)[1]);
      case Card:
        return Require("/card", fields(2)[1]);
    }
    Fail(fmt::format("\"{}\" is no kind of release condition", condition));
  }

  void RequireStory(int storyId) const {
    // 20301 gives 2, which picks the story type of that value and thus the one table to search.
    const int firstDigit = std::to_string(storyId).front() - '0';
    const auto table = kStoryTables.find(static_cast<AppliEnum::StoryType>(firstDigit));
    if (table == kStoryTables.end()) Fail(fmt::format("{} is no story id", storyId));
    Require(table->second, storyId);
  }

  // Checks first that each file's index is an id of the owner, then, for kForEach, that each id of
  // the owner has a file.
  void CheckFiles(const SourceTable& table, const IndexLink& link) {
    for (const auto& [index, file] : table.files) {
      _line = file.line;
      // Only the first index is compared; where a file has more, the rest is left unchecked.
      Require(link.owner, index.front());
    }
    if (link.files == Files::kForSome) return;
    const SourceTable& owner = _tables.at(link.owner);
    for (const auto& [index, file] : owner.files) {
      for (const SourceRow& row : file.rows) {
        if (table.files.contains({row.Int("id")})) continue;
        // An absent file has no line to point at, so the error names the owner's row and bypasses
        // Fail, which would report the table being checked.
        throw ContentError(owner.path, row.line,
                           fmt::format("{} lacks \"@index {}\"", table.path, row.Int("id")));
      }
    }
  }

  std::vector<int> Numbers(std::string_view text, std::string_view separator,
                           std::size_t atLeast) const {
    std::vector<int> numbers;
    // Empty pieces vanish before counting, so "3||5" is two numbers and an empty text is none.
    for (const std::string& piece : Split(text, separator, EmptyPieces::Drop)) {
      const auto number = ParseInt(piece);
      if (!number) Fail(fmt::format("\"{}\" holds something that is no integer", text));
      numbers.push_back(*number);
    }
    if (numbers.size() < atLeast) Fail(fmt::format("\"{}\" needs {} numbers", text, atLeast));
    return numbers;
  }

  void Require(std::string_view keyPath, int id) const {
    // An id of 0 stands for no reference and passes whatever the table.
    if (id == 0 || _ids.at(keyPath).contains(id)) return;
    Fail(fmt::format("{} has no row {}", SourcePathOf(keyPath), id));
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw ContentError(_path, _line, message);
  }

  const SourceTables& _tables;
  // The keys only view text that _tables refers to, so the tables must outlive the checker.
  std::map<std::string_view, std::set<int>> _ids;
  // The place being checked.
  std::string _path;
  int _line = 1;
};

}  // namespace

void CheckLinks(const SourceTables& tables) {
  LinkChecker checker(tables);
  for (const auto& [keyPath, table] : tables) checker.Check(table);
}

}  // namespace ostrel::content
