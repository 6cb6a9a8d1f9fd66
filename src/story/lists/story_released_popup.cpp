/*
 * Sorts the released story ids into two groups, clones one unit per id under its group's parent,
 * and hides the heading and list of a group that stays empty. A unit sets its title and its side
 * or profile part, and a profile unit also loads the member's thumbnail. The callback in the data
 * runs after the base popup's own closing has finished.
 */
#include "story/lists/story_released_popup.h"

#include "data/common/appli_enum/stories.h"
#include "data/rules/story_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using AppliEnum::StoryType;

OSTREL_REGISTER(StoryReleasedUnit, _sideObj, _profileObj, _memberImage, _textTitle);
OSTREL_REGISTER(StoryReleasedPopup, _sideTitleObj, _sideListParent, _profileTitleObj,
                _profileListParent, _unitPrefab);

Task<> StoryReleasedUnit::Initialize(StoryType storyType, int storyId) {
  const auto story = StoryUtil::GetStoryCommonData(storyId);
  // An id without common data gets an empty title.
  _textTitle->SetText(story ? story->title : "");
  const bool isProfile = storyType == StoryType::PROFILE;
  _sideObj->SetActive(!isProfile);
  _profileObj->SetActive(isProfile);
  if (isProfile) {
    co_await SpriteLoader::member.LoadImageThumbnail(StoryUtil::GetMemberId(storyId), _memberImage,
                                                     DestroyToken());
  }
}

void StoryReleasedPopup::Initialize(Data data) {
  _data = std::move(data);
  // The unit serves only as a pattern: it stays hidden, and CreateUnit switches each clone on.
  _unitPrefab->SetActive(false);
  bool hasSide = false;
  bool hasProfile = false;
  for (const int storyId : _data.storyIds) {
    switch (StoryUtil::GetStoryType(storyId)) {
      case StoryType::PROFILE:
        CreateUnit(StoryType::PROFILE, storyId, _profileListParent);
        hasProfile = true;
        break;
      case StoryType::SIDE:
        CreateUnit(StoryType::SIDE, storyId, _sideListParent);
        hasSide = true;
        break;
      // Ids of other types are skipped, so a list of nothing else leaves both groups hidden.
      default:
        break;
    }
  }
  _sideTitleObj->SetActive(hasSide);
  _sideListParent->SetActive(hasSide);
  _profileTitleObj->SetActive(hasProfile);
  _profileListParent->SetActive(hasProfile);
}

void StoryReleasedPopup::CreateUnit(StoryType storyType, int storyId, const Ref<Node>& parent) {
  const Ref<StoryReleasedUnit> unit = Clone(_unitPrefab, parent);
  unit->SetActive(true);
  // The task is not awaited, so the popup does not wait for thumbnails.
  unit->Initialize(storyType, storyId);
}

Task<> StoryReleasedPopup::OnClose(CloseType closeType) {
  co_await BasePopup::OnClose(closeType);
  if (const auto onClose = std::exchange(_data.onClose, {})) onClose();
}

}  // namespace ostrel
