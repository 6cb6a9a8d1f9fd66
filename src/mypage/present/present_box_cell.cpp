/*
 * Shows one present as a row: its reward, the reason for it and its times. The server's model is
 * first copied into the cell's own data, to which the list's owner adds the receive action. Show
 * then draws from that data alone, skipping the time texts that the cell's template does not have,
 * so one class can serve different layouts.
 */
#include "mypage/present/present_box_cell.h"

#include <chrono>

#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/item_tables.h"
#include "data/rules/reward_util.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr int kLimitDays = 3650;
// Counted in whole days, so a limit less than 48 hours away is near.
constexpr int kNearDays = 2;

constexpr std::string_view kTimeFormat = "yyyy/M/d HH:mm";

std::string ShortTime(const std::string& text) {
  return AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(text),
                                             kTimeFormat);
}

}  // namespace

OSTREL_REGISTER(PresentBoxCell, _icon, _textName, _textReasonMessage, _textDateTime, _textLimite,
                _textReceivedDateTime, OnClickReceive);

// The receive action is not part of the model and has to be set on the result by the caller.
PresentBoxCellData PresentBoxCellData::From(const UserPresentModel& present) {
  PresentBoxCellData data;
  data.id = present.id;
  data.reasonId = present.reasonId;
  data.message = present.message;
  data.eventId = present.eventId;
  data.rewardTypeId = present.rewardTypeId;
  data.masterId = present.masterId;
  data.relationId = present.relationId;
  data.rewardNumber = present.rewardNumber;
  data.rewardAddedAt = present.rewardAddedAt;
  data.receivedAt = present.receivedAt;
  data.expiredAt = present.expiredAt;
  return data;
}

// A present's own message takes the place of the reason's standard one, but an unknown reason
// gives an empty text even if there is a message.
std::string PresentBoxCell::ReasonText(const Data& data) {
  const auto reason = MasterDataAccessor::reason.Find(data.reasonId);
  if (!reason) return "";
  return data.message.empty() ? reason->message : data.message;
}

std::string PresentBoxCell::LimitText(const Data& data) {
  if (data.expiredAt.empty()) return "期限なし";
  return "あと" + AppliDateTimeUtil::RemainingTimeStr(
                      AppliDateTimeUtil::StringToDateTime(data.expiredAt), "", kLimitDays);
}

bool PresentBoxCell::IsLimitNear(const Data& data) {
  if (data.expiredAt.empty()) return false;
  const auto left =
      AppliDateTimeUtil::StringToDateTime(data.expiredAt) - AppliDateTimeUtil::GetServerDateTime();
  // With 47 hours left the floor is 1, which is near; with 48 it is 2, which is not. A limit
  // already passed gives a negative count and so is near as well.
  return std::chrono::floor<std::chrono::days>(left).count() < kNearDays;
}

void PresentBoxCell::Show(const Data& data) {
  const auto type = static_cast<RewardType>(data.rewardTypeId);
  _icon->SetData({.rewardType = type,
                  .masterId = data.masterId,
                  .count = data.rewardNumber,
                  .eventId = data.eventId});
  _textName->SetText(Format(
      "{0} x {1}", RewardUtil::GetRewardName(type, data.masterId, data.eventId, data.relationId),
      data.rewardNumber));
  _textReasonMessage->SetText(ReasonText(data));
  if (_textDateTime) _textDateTime->SetText(ShortTime(data.rewardAddedAt));
  // Text and colour are both set on every call, so a cell that is shown again with other data
  // keeps no pink from before.
  if (_textLimite) {
    _textLimite->SetText(LimitText(data));
    _textLimite->SetFontColor(IsLimitNear(data) ? AppliEnum::FontColorType::pink
                                                : AppliEnum::FontColorType::black);
  }
  if (_textReceivedDateTime) _textReceivedDateTime->SetText(ShortTime(data.receivedAt));
}

void PresentBoxCell::OnClickReceive() {
  // Without an action the press does nothing. Only the id is passed on, and the row itself is left
  // unchanged here.
  if (item().actionReceive) item().actionReceive(item().id);
}

}  // namespace ostrel
