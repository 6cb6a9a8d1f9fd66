// The members' own shelves of stories: a grid of the members, and the stories of the one chosen,
// whichever part they are told in.
#pragma once

#include <string>

#include "data/api/models/card_models.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class EpisodeUnit;
class Image;
struct StoryMemberEpisodeListSceneContext;

struct StoryMemberTopGridListCellData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int memberId = 0;
  std::string releaseDate;
  // None for a member whom the player has not met yet.
  Row<UserMemberModel> userMemberModel;
};

class StoryMemberTopGridListCell : public GridCell<StoryMemberTopGridListCellData> {
  OSTREL_COMPONENT(StoryMemberTopGridListCell, GridViewCell)

 public:
  using Data = StoryMemberTopGridListCellData;

  void OnClick();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<BaseRichText> _releaseDateText;
  Ref<BaseRichText> _storyProgressText;
  Ref<BaseRichText> _nameText;
  Ref<Image> _memberImage;
};

class StoryMemberTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryMemberTopPrefabSceneController, BasePrefabSceneController)

 public:
  Task<> OnClickSort();

 private:
  Task<> OnCreate() override;
  void InitializeMemberList();

  Ref<GridView> _gridView;
};

// One story of a member. The first of a chapter's stories carries the chapter's number and name
// above it, for the stories that follow it in the list too.
struct StoryMemberEpisodeCellData {
  int storyId = 0;
  bool isChapterHead = false;
};

class StoryMemberEpisodeCell : public ListCell<StoryMemberEpisodeCellData> {
  OSTREL_COMPONENT(StoryMemberEpisodeCell, ScrollRectViewCell)

 private:
  void Show(const StoryMemberEpisodeCellData& data) override;

  Ref<Node> _chapterHead;
  Ref<BaseRichText> _chapterText;
  Ref<BaseRichText> _chapterNameText;
  Ref<EpisodeUnit> _episodeUnit;
};

class StoryMemberEpisodeListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryMemberEpisodeListPrefabSceneController, BasePrefabSceneController)

 private:
  Task<> OnCreate() override;

  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _memberNameText;
  Ref<Image> _memberImage;
};

}  // namespace ostrel
