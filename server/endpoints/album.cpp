// The member album: the voice lines that the player has, and her favourites among them.
#include "data/api/endpoints/card_endpoints.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "server/api/route.h"
#include "server/rules/album_marks.h"
#include "server/rules/conditions.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The lines that the player has earned come when the album is opened: those that need nothing but
// their time, and those whose conditions she now meets.
bool IsEarned(Call& call, const DTOMemberVoice& voice) {
  if (!AppliDateTimeUtil::IsOver(voice.releaseAt, call.Now())) return false;
  if (voice.isDefaultReleased) return true;
  return !voice.releaseConditions.empty() && AreConditionsMet(call.Me(), voice.releaseConditions);
}

void GrantEarnedVoices(Call& call) {
  const auto voices = call.Me().TableOf<UserMemberVoiceModel>();
  for (const auto& voice : Master::memberVoice.All()) {
    if (!IsEarned(call, *voice)) continue;
    if (voices.FindBy(&UserMemberVoiceModel::memberVoiceId, voice->id)) continue;
    voices.Obtain(&UserMemberVoiceModel::memberVoiceId, voice->id).memberId = voice->memberId;
    MarkNewVoice(call.Me(), voice->id);
  }
}

AlbumVoiceResponse GetVoices(Call& call, const AlbumVoicePostData&) {
  GrantEarnedVoices(call);
  return {.user_member_voice = call.Me().TableOf<UserMemberVoiceModel>().All()};
}

AlbumVoiceFavoriteResponse FavorVoice(Call& call, const AlbumVoiceFavoritePostData& body) {
  Require(body.isFavorite == 0 || body.isFavorite == 1, "a favourite is 0 or 1");
  const auto voices = call.Me().TableOf<UserMemberVoiceModel>();
  voices.Get(body.userMemberVoiceId).isFavorite = body.isFavorite == 1;
  return {.user_member_voice = voices.Changed()};
}

const Route kRoutes[] = {
    {kAlbumVoiceEndpoint, GetVoices},
    {kAlbumVoiceFavoriteEndpoint, FavorVoice},
};

}  // namespace
}  // namespace ostrel::server
