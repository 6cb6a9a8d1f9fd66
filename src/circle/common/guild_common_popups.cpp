/*
 * Puts texts into three small pieces that circle screens share and switches the label's nodes;
 * none of them sends a request itself.
 */
#include "circle/common/guild_common_popups.h"

#include "data/common/appli_date_time_util.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(GuildCommonLabel, _labelOther, _labelSelf, _labelText, _timeLeft);
OSTREL_REGISTER(GuildCommonConfirmPopup, _description);
OSTREL_REGISTER(GuildCommonLimitPopup, _description, _releaseTime);

// Exactly one of the two label nodes is active afterwards, so a label that is used again does not
// keep the side it showed before.
void GuildCommonLabel::SetType(bool isSelf) {
  _labelSelf->SetActive(isSelf);
  _labelOther->SetActive(!isSelf);
}

void GuildCommonLabel::SetText(const std::string& text) {
  _labelText->SetText(text);
}

void GuildCommonLabel::SetTimeLeft(const std::string& timeleft) {
  _timeLeft->SetText(timeleft);
}

void GuildCommonConfirmPopup::Initialize(std::string titleName, std::string description,
                                         Callback onClickPositive) {
  SetTitle(std::move(titleName));
  _description->SetText(std::move(description));
  SetCallbackPositive(std::move(onClickPositive));
}

// Parses the server's time text and writes it again in DateFormat, as yyyy/MM/dd HH:mm:ss. It is
// static and touches no widget, so it can be called without a window.
std::string GuildCommonLimitPopup::ReleaseTimeText(const std::string& releaseTime) {
  return AppliDateTimeUtil::DateTimeTostring(AppliDateTimeUtil::StringToDateTime(releaseTime),
                                             DateFormat);
}

void GuildCommonLimitPopup::Initialize(std::string description, std::string releaseTime) {
  _description->SetText(std::move(description));
  _releaseTime->SetText(ReleaseTimeText(releaseTime));
}

}  // namespace ostrel
