/*
 * Works out when a reminder fires and which text it carries. CreateNotificationOption chooses the
 * maker for the kind: stamina uses the time until it is full, talk the nearest reservation, and
 * both find their texts through the push row of their type. AdjustmentTime then turns the time to
 * 0 if it falls in the quiet hours. Times are whole seconds from now and never negative.
 */
#include "shell/services/notification_settings.h"

#include <algorithm>
#include <limits>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/account.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/system_tables.h"
#include "data/master/talk_tables.h"
#include "data/rules/stamina_util.h"
#include "data/saves/local_save_setting.h"
#include "data/stores/server_data.h"
#include "data/stores/story_stores.h"
#include "data/stores/user_info.h"
#include "engine/core/random.h"

namespace ostrel::NotificationSettings {
namespace {

// Reminders fire from the first hour up to, but not in, the second.
constexpr int _NOTIFICATION_START_HOUR_TIME = 5;
constexpr int _NOTIFICATION_END_HOUR_TIME = 22;

int WholeSeconds(std::chrono::milliseconds span) {
  // Fractions are cut off and the result is held within int: 1,999 ms gives 1, and a moment
  // already past gives 0. So 0 stands for nothing left to wait for.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

int SecondsUntil(const std::string& time) {
  return WholeSeconds(AppliDateTimeUtil::StringToDateTime(time) - ServerData::Now());
}

DtoVector<DTONotificationMessage> MessagesOf(std::string_view type) {
  const auto push = MasterDataAccessor::notificationPush.All().First(
      [&](const auto& row) { return row.type == type; });
  // Without a push row the list is empty, which the callers take as no reminder.
  if (!push) return {};
  return MasterDataAccessor::notificationMessage.All().Where(
      [&](const auto& row) { return row.pushId == push->id; });
}

std::optional<NotificationOption> CreateOptionStaminaRecover() {
  if (!ServerData::userInfo->user) return std::nullopt;
  const int seconds = WholeSeconds(StaminaUtil::GetStaminaAllRecoveryRemainingTime());
  const auto messages = MessagesOf("STAMINA_RECOVER");
  // 0 also covers a recovery less than a second away.
  if (seconds == 0 || messages.empty()) return std::nullopt;
  // One of the texts at random; the list is known not to be empty by now.
  const auto& message = messages[Random::Range(0, static_cast<int>(messages.size()))];
  return NotificationOption{message->pushId, seconds, message};
}

Row<UserTalkModel> NextReservedTalk() {
  using AppliEnum::TalkStatus;
  const auto timeOf = [](const Row<UserTalkModel>& talk) {
    return AppliDateTimeUtil::StringToDateTime(talk->reservedAt);
  };
  Row<UserTalkModel> next;
  for (const auto& talk : ServerData::userTalk->All()) {
    const auto status = static_cast<TalkStatus>(talk->status);
    if (status != TalkStatus::RESERVED && status != TalkStatus::RE_RESERVED) continue;
    // Reservations already past are skipped. With equal times the first one found stays, as the
    // comparison is strict.
    if (!AppliDateTimeUtil::IsOver(timeOf(talk)) && (!next || timeOf(talk) < timeOf(next)))
      next = talk;
  }
  return next;
}

std::optional<NotificationOption> CreateOptionTalk() {
  const auto talk = NextReservedTalk();
  const auto messages = MessagesOf("TALK");
  if (!talk || messages.empty()) return std::nullopt;
  const auto room = MasterDataAccessor::talkRoom.Find(talk->talkRoomId);
  // Prefers a text of the member whose room the talk is in. An unknown room matches nothing, and
  // the first text is used instead.
  const auto own = std::ranges::find_if(
      messages, [&](const auto& row) { return room && row->memberId == room->memberId; });
  const auto& message = own != messages.end() ? *own : messages.front();
  return NotificationOption{message->pushId, SecondsUntil(talk->reservedAt), message};
}

// A reminder that falls in the quiet hours is dropped, not moved to the morning.
int AdjustmentTime(int firstTime) {
  // With isNotificateMidnight unset, the time is kept whatever the hour; the check below applies
  // only when it is set.
  if (!LocalSaveSetting::Instance().isNotificateMidnight) return firstTime;
  // The hour of firing counts, not that of planning: at 21:30:00, 1,799 s ahead is 21:59:59 and is
  // kept, while 1,800 s is 22:00:00 and gives 0.
  const int hour = SplitDate(ServerData::Now() + std::chrono::seconds(firstTime)).hour;
  return hour >= _NOTIFICATION_START_HOUR_TIME && hour < _NOTIFICATION_END_HOUR_TIME ? firstTime
                                                                                     : 0;
}

}  // namespace

std::optional<NotificationOption> CreateNotificationOption(AppliEnum::NotificationType type) {
  // Stays empty for a kind other than the two below.
  std::optional<NotificationOption> option;
  if (type == AppliEnum::NotificationType::TALK) option = CreateOptionTalk();
  if (type == AppliEnum::NotificationType::STAMINA_RECOVER) option = CreateOptionStaminaRecover();
  // A reminder in the quiet hours is still returned, with time 0, so callers must test the time as
  // well as the option.
  if (option) option->_firstTime = AdjustmentTime(option->_firstTime);
  return option;
}

// Does not go through AdjustmentTime, so the quiet hours do not apply to a row's fixed time.
std::optional<NotificationOption> CreateOptionSpecifyTime(const DTONotificationPush& push) {
  const int seconds = SecondsUntil(push.timestamp);
  if (!ServerData::userInfo->user || seconds == 0) return std::nullopt;
  return NotificationOption{push.id, seconds};
}

}  // namespace ostrel::NotificationSettings
