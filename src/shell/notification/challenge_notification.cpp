/*
 * Builds the title from the mission's kind, shortens the mission text, and on a tap hides the
 * banner and opens the page for that kind. Fill keeps the info that OnClick reads later.
 */
#include "shell/notification/challenge_notification.h"

#include "engine/scene/register.h"
#include "engine/text/utf.h"
#include "shell/destinations.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using ChallengeDataUtil::ChallengeType;

// Empty for a kind that this client does not know.
std::string LabelOf(ChallengeType type) {
  switch (type) {
    case ChallengeType::DAILY:
      return "デイリー";
    case ChallengeType::WEEKLY:
      return "ウィークリー";
    case ChallengeType::GUIDE:
      return "ガイド";
    case ChallengeType::ACHIEVEMENT:
      return "アチーブメント";
    case ChallengeType::SPECIAL:
      return "スペシャル";
    case ChallengeType::BEGINNER:
      return "初心者";
  }
  return {};
}

// Lengths are in UTF-16 units. With a limit of 12, a text of 12 stays whole, and one of 13 becomes
// its first 11 plus the dots.
std::string Shorten(const std::string& text, int limit) {
  return Utf16Length(text) > limit ? Utf16Left(text, limit - 1) + "..." : text;
}

}  // namespace

OSTREL_REGISTER(ChallengeNotification, _titleText, _descriptionText, OnClick);

Task<> ChallengeNotification::Fill(BaseNotificationInfo info) {
  _info = std::get<ChallengeInfo>(std::move(info));
  _titleText->SetText(LabelOf(_info.challengeType) + "ミッションクリア");
  _descriptionText->SetFormatText(DESCRIPTION_FORMAT,
                                  Shorten(_info.description, DESCRIPTION_MAX_CHAR_COUNT));
  return {};
}

Task<> ChallengeNotification::OnClick() {
  if (Destination::IsAutoPlayRunning()) co_return;
  const ChallengeType type = _info.challengeType;
  // Returns at once while the banner is still sliding in, as it does not count as shown yet.
  co_await Hide(false);
  // The range test below relies on the order of the enum's values. A kind outside it only hides
  // the banner.
  if (type == ChallengeType::BEGINNER) {
    Destination::ChallengeBeginner();
  } else if (type >= ChallengeType::DAILY && type <= ChallengeType::SPECIAL) {
    Destination::ChallengeTop(type);
  }
}

}  // namespace ostrel
