#include "data/master/message_tables.h"

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/lives.h"
#include "data/master/master_data_cache.h"
#include "data/rules/card_list_order.h"
#include "engine/text/strings.h"

namespace ostrel {

namespace {

using MasterDataAccessor::messageClient;

std::string WithLineBreaks(std::string_view message) {
  return Replace(message, "\\n", "\n");
}

// Reads the client's messages, or those shipped with the game while the client's archive has none:
// before the master data has loaded, while it loads and after its load failed. A popup that opens
// then still has its words.
template <class Read>
std::string ReadMessages(Read read) {
  if (MasterDataCache::IsReady() && messageClient.IsExists()) return read();
  const MasterDataArchive* shipped = MasterDataCache::Shipped();
  if (!shipped) return "";
  const MasterDataScope scope(*shipped);
  return messageClient.IsExists() ? read() : "";
}

// The labels of an enumeration from 1 to `last` have consecutive ids.
template <class Enum>
std::string LabelOf(Enum value, Enum last, int firstMessageId) {
  if (value < Enum{1} || value > last) return "";
  return MessageClientMasterAccessor::GetMessage(firstMessageId + static_cast<int>(value) - 1);
}

}  // namespace

std::string MessageClientMasterAccessor::GetMessage(int id) {
  return ReadMessages([id] {
    const auto row = messageClient.Find(id);
    return row ? WithLineBreaks(row->message) : "";
  });
}

std::string MessageClientMasterAccessor::GetMessage(std::string_view key) {
  return ReadMessages([key] {
    const auto rows =
        messageClient.All().Where([&](const auto& row) { return row.messageId == key; });
    return rows.empty() ? "" : WithLineBreaks(rows.back()->message);
  });
}

std::string MessageClientMasterAccessor::GetFormat(int id) {
  return ReadMessages([id] {
    const auto row = messageClient.Find(id);
    return row && id > 0 ? row->message : "";
  });
}

std::string MessageClientMasterAccessor::GetCardSortName(AppliEnum::CardSortType type) {
  const int id = CardListOrder::LabelMessageId(type);
  return id ? GetMessage(id) : "";
}

std::string MessageClientMasterAccessor::GetCardDisplayPramType(
    AppliEnum::CardDisplayParamType type) {
  return LabelOf(type, AppliEnum::CardDisplayParamType::TYPE_5, MessageId::kFirstCardDisplay);
}

std::string MessageClientMasterAccessor::GetMusicSortName(AppliEnum::MusicSort sort) {
  return LabelOf(sort, AppliEnum::MusicSort::HIGHSCORE, MessageId::kFirstMusicSort);
}

}  // namespace ostrel
