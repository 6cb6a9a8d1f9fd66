// Legal texts, the title page, tips, the tutorial, refused words and notifications.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

// Rows of the notation table.
namespace NotationId {
// These have to match the row ids in "/notation", because GetVersion looks a text up by them. The
// numbers have gaps, with no name for 1, 3 or 7, so do not loop from the first to the last.
inline constexpr int kTermsOfService = 2;
inline constexpr int kPrivacyPolicy = 4;
inline constexpr int kShopLegalNotice = 5;
inline constexpr int kLicences = 6;
inline constexpr int kCircleBoardTerms = 8;
inline constexpr int kPaidCurrencyContract = 9;
inline constexpr int kContract = 10;
}  // namespace NotationId

// A legal text. The player agrees to one version of it.
struct DTONotation : BaseDto {
  std::string name;
  std::string title;
  std::string text;
  // GetVersion returns this number unchanged. The comparison with the version a player agreed to
  // is left to its caller.
  int version = 0;
  OSTREL_DERIVED_FIELDS(DTONotation, BaseDto, name, title, text, version)
};

struct DTOExplain : BaseDto {
  std::string title;
  std::string explain;
  OSTREL_DERIVED_FIELDS(DTOExplain, BaseDto, title, explain)
};

struct DTOTopImage : BaseDto {
  int type = 0;
  // The period is kept as text and has to be parsed before it can be compared with a clock.
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOTopImage, BaseDto, type, startAt, endAt)
};

struct DTOTopVoice : BaseDto {
  int type = 0;
  std::string voice;
  OSTREL_DERIVED_FIELDS(DTOTopVoice, BaseDto, type, voice)
};

struct DTOTips : BaseDto {
  int category = 0;
  std::string image;
  OSTREL_DERIVED_FIELDS(DTOTips, BaseDto, category, image)
};

struct DTOTutorial : BaseDto {
  // Separate from the id in the base row, so a lookup by id is not a lookup by tutorial number.
  int tutorialNo = 0;
  int actionType = 0;
  std::string actionValue;
  // An int rather than a bool, as the tables write their flags; test it against 0.
  int isPlayNextTutorial = 0;
  std::string chara;
  std::string text;
  std::string voice;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOTutorial, BaseDto, tutorialNo, actionType, actionValue,
                        isPlayNextTutorial, chara, text, voice, description)
};

// A member introduced during the download.
struct DTODownload : BaseDto {
  int memberId = 0;
  // For example, "12|15" names two voices. The story tables join their lists with "$", so a
  // splitter cannot be shared without passing the separator.
  std::string voiceIds;  // Joined by "|".
  OSTREL_DERIVED_FIELDS(DTODownload, BaseDto, memberId, voiceIds)
};

struct DTONgword : BaseDto {
  // Decides how `word` is read: as plain text, or as a pattern in which characters such as "." and
  // "*" have a special meaning.
  std::string type;  // "Keyword" or "Regexp".
  std::string word;
  OSTREL_DERIVED_FIELDS(DTONgword, BaseDto, type, word)
};

struct DTONotificationPush : BaseDto {
  // Matched by name, so renaming an enumerator breaks the link to the rows that spell it.
  std::string type;  // The name of an `AppliEnum::NotificationType`.
  std::string timestamp;
  OSTREL_DERIVED_FIELDS(DTONotificationPush, BaseDto, type, timestamp)
};

struct DTONotificationMessage : BaseDto {
  // Points to the notificationPush row, which holds the type and timestamp that this row lacks.
  int pushId = 0;
  int memberId = 0;
  std::string title;
  std::string message;
  OSTREL_DERIVED_FIELDS(DTONotificationMessage, BaseDto, pushId, memberId, title, message)
};

struct DTOAttributionEvent : BaseDto {
  std::string eventName;
  std::string token;
  std::string type;
  int value = 0;
  OSTREL_DERIVED_FIELDS(DTOAttributionEvent, BaseDto, eventName, token, type, value)
};

// Adds a shortcut for the version. It is static and reads the shared `notation` constant, not the
// instance it is called through.
class NotationMasterAccessor : public BaseMasterDataAccessor<DTONotation> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // Throws without a row.
  static int GetVersion(int id);
};

namespace MasterDataAccessor {
// Has the derived accessor type so that GetVersion can also be reached through the constant; the
// tables below need only the base lookups.
inline constexpr NotationMasterAccessor notation{"/notation"};
inline constexpr BaseMasterDataAccessor<DTOExplain> explain{"/explain"};
inline constexpr BaseMasterDataAccessor<DTOTopImage> topImage{"/top/image"};
inline constexpr BaseMasterDataAccessor<DTOTopVoice> topVoice{"/top/voice"};
inline constexpr BaseMasterDataAccessor<DTOTips> tips{"/tips"};
inline constexpr BaseMasterDataAccessor<DTOTutorial> tutorial{"/tutorial"};
inline constexpr BaseMasterDataAccessor<DTODownload> download{"/download"};
inline constexpr BaseMasterDataAccessor<DTONgword> ngword{"/ngword"};
inline constexpr BaseMasterDataAccessor<DTONotificationPush> notificationPush{"/notification/push"};
inline constexpr BaseMasterDataAccessor<DTONotificationMessage> notificationMessage{
    "/notification/message"};
// The path does not follow the constant's name as the others do, so look for "/adjust" when
// searching for this table.
inline constexpr BaseMasterDataAccessor<DTOAttributionEvent> attributionEvent{"/adjust"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
