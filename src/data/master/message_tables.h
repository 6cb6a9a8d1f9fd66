// The texts that travel with the master data.
#pragma once

#include <string>

#include "data/master/master_accessor.h"
#include "data/master/message_id.h"
#include "engine/text/format.h"

namespace ostrel::AppliEnum {
enum class CardDisplayParamType;
enum class CardSortType;
enum class MusicSort;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct DTOMessageClient : BaseDto {
  std::string messageId;  // A key for the table's editors.
  std::string message;    // May hold "{0}", and a backslash and "n" for a line break.
  OSTREL_DERIVED_FIELDS(DTOMessageClient, BaseDto, messageId, message)
};

class MessageClientMasterAccessor : public BaseMasterDataAccessor<DTOMessageClient> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // All of these give an empty text for a message that the table lacks.
  static std::string GetMessage(int id);
  static std::string GetMessage(std::string_view key);

  // Unlike `GetMessage`, this leaves a written line break as it is.
  template <class... Args>
  static std::string GetFormatMessage(int id, const Args&... args) {
    return Format(GetFormat(id), args...);
  }
  template <class... Args>
  static std::string GetFormatMessage(std::string_view key, const Args&... args) {
    return Format(GetMessage(key), args...);
  }

  static std::string GetCardSortName(AppliEnum::CardSortType type);
  static std::string GetCardDisplayPramType(AppliEnum::CardDisplayParamType type);
  static std::string GetMusicSortName(AppliEnum::MusicSort sort);

 private:
  static std::string GetFormat(int id);
};

namespace MasterDataAccessor {
inline constexpr MessageClientMasterAccessor messageClient{"/message/client"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
