/*
 * Picks who speaks on the home page and collects the lines that fit a type, a member and a moment.
 * A page's design is first reduced to its members, with empty places dropped, and one is drawn at
 * random. LinesFor then walks the terms and keeps the member's line for each one that is running,
 * by date and, where the term names one, by a daily window.
 */
#include "mypage/home/concierge.h"

#include <chrono>
#include <vector>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/home.h"
#include "data/master/card_tables.h"
#include "data/stores/card_stores.h"
#include "engine/core/random.h"
#include "engine/text/strings.h"

namespace ostrel::Concierge {
namespace {

namespace Master = MasterDataAccessor;
using namespace AppliDateTimeUtil;

constexpr std::string_view kTimeOfDay = "HH:mm:ss";

// Drops the date, so a window's start and end count as clock times that apply on each day of the
// term.
std::string TimeOfDay(std::string_view serverTime) {
  return DateTimeTostring(StringToDateTime(serverTime), kTimeOfDay);
}

bool IsRunning(const DTOConciergeMypageTerm& term, DateTime now) {
  if (!IsBetween(term.startAt, term.endAt, now)) return false;
  // A timeId of 0 means that the term has no daily window and runs all day.
  if (term.timeId == 0) return true;
  const auto window = Master::conciergeMypageTime.Find(term.timeId);
  // A term whose window row is not found does not run.
  return window &&
         IsBetweenTime(TimeOfDay(window->startAt), TimeOfDay(window->endAt), kTimeOfDay, now);
}

std::vector<Speaker> MembersOf(const MypageSettingPageInfo& page) {
  std::vector<Speaker> members;
  const auto type = static_cast<AppliEnum::MypageDesignType>(page.type);
  if (type == AppliEnum::MypageDesignType::CARD) {
    members.push_back({.memberId = MemberOf(page.setCard)});
  } else if (type == AppliEnum::MypageDesignType::CHARA) {
    // The slot is counted before empty places are erased, so it still indexes charaInfo: members 0
    // and 7 leave one speaker, member 7 with slot 1.
    for (int slot = 0; const auto& chara : page.setChara.charaInfo)
      members.push_back({chara.memberId, slot++});
  }
  std::erase_if(members, [](const Speaker& member) { return member.memberId == 0; });
  return members;
}

}  // namespace

int MemberOf(const MypageSettingSetCard& setCard) {
  const auto owned = ServerData::userCard->GetById(setCard.userCardId);
  const auto card = owned ? Master::card.Find(owned->cardId) : nullptr;
  // A failed lookup at either step ends as 0, which MembersOf then drops, so such a card has no
  // speaker.
  return card ? card->memberId : 0;
}

std::optional<Speaker> PickSpeaker(const MypageSettingPageInfo& page) {
  const std::vector<Speaker> members = MembersOf(page);
  // Must precede the draw, as an empty list has no index to pick.
  if (members.empty()) return std::nullopt;
  return members[Random::Range(0, static_cast<int>(members.size()))];
}

bool IsBirthday(std::string_view birthday, DateTime now) {
  const std::vector<std::string> parts = Split(birthday, "-");
  const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(now));
  // Compares numbers, not text. A part that does not parse equals no month or day, so a malformed
  // birthday gives false; parts after the second are ignored.
  return parts.size() >= 2 && ParseUInt(parts[0]) == unsigned{today.month()} &&
         ParseUInt(parts[1]) == unsigned{today.day()};
}

DtoVector<DTOConciergeMypageMember> LinesFor(AppliEnum::MypageConciergeType type, int memberId,
                                             DateTime now) {
  DtoVector<DTOConciergeMypageMember> lines;
  if (!Master::conciergeMypageMember.IsExists(memberId)) return lines;
  for (const auto& term : Master::conciergeMypageTerm.All()) {
    if (term->typeId != static_cast<int>(type) || !IsRunning(*term, now)) continue;
    // Takes the member's first row for the term, so a term adds one line at most, and none if the
    // member has no row for it. The result follows the order of the terms.
    const auto line = Master::conciergeMypageMember.All(memberId).First(
        [&](const auto& row) { return row.termId == term->id; });
    if (line) lines.push_back(line);
  }
  return lines;
}

}  // namespace ostrel::Concierge
