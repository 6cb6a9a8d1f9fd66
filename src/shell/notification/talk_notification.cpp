/*
 * Fills the banner from the master data of a talk and its room, and on a tap opens that room or,
 * while talk is locked, explains the condition. Fill keeps the talk id, from which OnClick looks
 * the room up again.
 */
#include "shell/notification/talk_notification.h"

#include "data/master/talk_tables.h"
#include "data/rules/release_conditions_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/loaders/cast_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/sound_effect.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(TalkNotification, _iconImage, _talkRoomNameText, _previewText, OnClick);

Task<> TalkNotification::Fill(BaseNotificationInfo info) {
  // Throws std::bad_variant_access for a ChallengeInfo, so the banner must be chosen by TypeOf.
  _info = std::get<TalkInfo>(info);
  const auto talk = MasterDataAccessor::talk.Get(_info.talkId);
  const auto room = MasterDataAccessor::talkRoom.Get(talk->roomId);
  co_await LoaderTalk::LoadTalkRoomIcon(room->id, _iconImage);
  _talkRoomNameText->SetText(room->name);
  _previewText->SetText(talk->preview);
}

void TalkNotification::OnShown() {
  // Comes on top of the GetSeName sound, which Show has started just before.
  PlaySoundEffect("se_talk_push");
}

void TalkNotification::OnClick() {
  if (ReleaseContentUtil::IsTalkReleased()) {
    Destination::TalkRoom(MasterDataAccessor::talk.Get(_info.talkId)->roomId, _info.talkId);
  } else {
    AppliUiPopupManager::ShowReleaseContentConditionPopup("TALK");
  }
}

}  // namespace ostrel
