// The pages of one member's album, which only the member top opens.
#pragma once

#include "shell/page/scene_scheduler.h"

namespace ostrel {

// The album pages read memberId from here in OnCreate to choose whose entries they build; 0 means
// that the opener set none.
struct MemberAlbumSceneContext : BaseUISceneContext {
  int memberId = 0;
};

// These add no fields. Each is a type of its own because a page asks for its context by type, as
// in GetSceneContext<MemberCardSceneContext>().
struct MemberCardSceneContext : MemberAlbumSceneContext {};
struct MemberVoiceSceneContext : MemberAlbumSceneContext {};
struct MemberStorySceneContext : MemberAlbumSceneContext {};
struct MemberMovieSceneContext : MemberAlbumSceneContext {};
// The page is the same for every member, so nobody fills it.
struct MemberProfileSceneContext : MemberAlbumSceneContext {};

// The path is part of the type, so a page needs only an alias and no class of its own. A string
// literal can't be a template argument, which is why the paths are named arrays.
template <class Context, const char* kPath>
class MemberAlbumScheduler : public BaseChangeSceneTaskScheduler<Context> {
 public:
  SceneSettingData GetSceneSettingData() const override { return {kPath}; }
};

namespace MemberAlbumPage {
// Being inline, each array has one address in the whole program, so an alias that uses it names
// the same scheduler type in every source file that includes this header.
inline constexpr char kCard[] = "misc/prefabs/page/member/card/member_card_content_prefab";
inline constexpr char kVoice[] = "misc/prefabs/page/member/voice/member_voice_content_prefab";
inline constexpr char kStory[] = "misc/prefabs/page/member/story/member_story_content_prefab";
inline constexpr char kMovie[] = "misc/prefabs/page/member/movie/member_movie_content_prefab";
inline constexpr char kProfile[] = "misc/prefabs/page/member/profile/member_profile_content_prefab";
}  // namespace MemberAlbumPage

using MemberCardScheduler = MemberAlbumScheduler<MemberCardSceneContext, MemberAlbumPage::kCard>;
using MemberVoiceScheduler = MemberAlbumScheduler<MemberVoiceSceneContext, MemberAlbumPage::kVoice>;
using MemberStoryScheduler = MemberAlbumScheduler<MemberStorySceneContext, MemberAlbumPage::kStory>;
using MemberMovieScheduler = MemberAlbumScheduler<MemberMovieSceneContext, MemberAlbumPage::kMovie>;
using MemberProfileScheduler =
    MemberAlbumScheduler<MemberProfileSceneContext, MemberAlbumPage::kProfile>;

}  // namespace ostrel
