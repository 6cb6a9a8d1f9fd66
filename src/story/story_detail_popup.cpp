/*
 * Fills a popup with what a story holds. Initialize sets the texts directly and starts separate
 * coroutines for the songs, the members and the rewards, awaiting none of them, so pictures may
 * appear after the texts. Songs and rewards are clones of templates, while member icons are built
 * as new nodes.
 */
#include "story/story_detail_popup.h"

#include <fmt/format.h>

#include "data/rules/data_convert_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// The side of a member's face in the row of those who appear.
constexpr float kMemberIconSize = 72;

}  // namespace

OSTREL_REGISTER(StoryDetailReleaseMusicUnit, _imageJacket);
OSTREL_REGISTER(StoryDetailPopup, _scrollRect, _storyTitleText, _seasonText, _musicReleaseInfo,
                _musicReleaseListRoot, _musicReleaseListPrefab, _memberIconRoot, _rewardIconRoot,
                _rewardIconPrefab);

Task<> StoryDetailReleaseMusicUnit::SetJacketImage(int musicId) {
  // Hidden until its picture has arrived, so an empty or earlier jacket is not seen in the
  // meantime.
  _imageJacket->SetActive(false);
  co_await SpriteLoader::music.LoadJacket(musicId, _imageJacket, DestroyToken());
  _imageJacket->SetActive(true);
}

void StoryDetailPopup::Initialize(Data data) {
  // Opening, it takes no drags; OnOpen gives them back.
  _scrollRect->SetDraggable(false);
  _storyTitleText->SetText(data.storyTitle);
  SetMusicReleaseInfo(std::move(data.musicIds));
  CreateCharacterIcons(data.memberIds);
  _seasonText->SetText(data.season);
  CreateRewardIcons(data.rewards);
}

Task<> StoryDetailPopup::OnOpen() {
  co_await BasePopup::OnOpen();
  _scrollRect->SetDraggable(true);
}

Task<> StoryDetailPopup::SetMusicReleaseInfo(std::optional<std::vector<int>> musicIds) {
  _musicReleaseListPrefab->SetActive(false);
  // No list and an empty list are treated alike: the whole section is hidden.
  const bool isShown = musicIds && !musicIds->empty();
  _musicReleaseInfo->SetActive(isShown);
  if (!isShown) co_return;
  for (const int musicId : *musicIds) {
    const Ref<StoryDetailReleaseMusicUnit> unit =
        Clone(_musicReleaseListPrefab, _musicReleaseListRoot);
    // The template was switched off above, so each clone has to be switched on.
    unit->SetActive(true);
    // Not awaited, so the jackets load side by side, unlike the member and reward icons, which
    // load one after another.
    unit->SetJacketImage(musicId);
  }
}

// The string is taken by value because the coroutine may outlive the `data` that Initialize passes
// from. Old icons are removed before new ones are made.
Task<> StoryDetailPopup::CreateCharacterIcons(std::string strMemberId) {
  const std::vector<int> memberIds = DataConvertUtil::GetMemberIds(strMemberId);
  _memberIconRoot->DestroyChildren();
  for (const int memberId : memberIds) {
    // Stricter than LoadMemberIcon, which turns away only negative ids: 0 gets no node here
    // either.
    if (memberId <= 0) continue;
    const Ref<Node> icon = Node::Create("MemberIcon", _memberIconRoot);
    icon->SetLocalScale(Vec3::All(1));
    icon->SetSize({kMemberIconSize, kMemberIconSize});
    const Ref<Image> image = icon->AddComponent<Image>();
    co_await LoadMemberIcon(memberId, image);
  }
}

Task<> StoryDetailPopup::LoadMemberIcon(int memberId, Ref<Image> targetImage) {
  // Id 12 would load "misc/textures/member/ss/12_png".
  if (memberId < 0) co_return;
  co_await SpriteLoader::LoadImageFromAssetBundlePath(
      fmt::format("misc/textures/member/ss/{0}_png", memberId), targetImage, true, DestroyToken());
}

Task<> StoryDetailPopup::CreateRewardIcons(std::string rewardStr) {
  const auto rewards = DataConvertUtil::RewardList(rewardStr, true);
  _rewardIconRoot->DestroyChildren();
  for (const auto& reward : rewards.rewardList) {
    const Ref<IconUnitComponent> icon = Clone(_rewardIconPrefab, _rewardIconRoot);
    icon->SetActive(true);
    icon->SetSize(IconUnitComponent::Size::S);
    // Each icon is awaited before the next clone is made, so the row fills in the order of the
    // reward list.
    co_await icon->SetData({.rewardType = reward.rewardType,
                            .masterId = reward.masterId,
                            .count = reward.number,
                            .eventId = reward.eventId});
  }
}

}  // namespace ostrel
