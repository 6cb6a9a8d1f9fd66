// The episodes of one chapter of the main story, with the bars to choose another chapter or part,
// the chapter's read count and its rewards. On arrival it announces what the last readings and
// lives have released.
#pragma once

#include <memory>
#include <vector>

#include "data/master/story_tables.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseButton;
class BaseRichText;
class ChapterSelect;
class Image;
class ScrollRectView;
struct StoryEpisodeListSceneContext;

class StoryEpisodeListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryEpisodeListPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickPartSelect();
  Task<> OnClickChapterReward();
  void OnClickTalk();
  Task<> OnClickTalkAtDisable();
  void OnClickDocument();
  void OnClickChangeChapter(int chapterId);
  void OnSelectPart(int partId);

  int PartId() const { return _partId; }
  int ChapterId() const { return _chapterId; }

 private:
  Task<> OnCreate() override;
  Task<> OnCreateComplete() override;

  void UpdateEpisodeList();
  void InitializeRewardButton();
  void UpdateRewardButtonBadge();
  void UpdateChapterList();

  Task<> ShowNotice();
  Task<> ShowMusicOpen(std::vector<int> musicIds);
  Task<bool> ShowStoryReleasedPopup();
  bool IsShowStoryMission();
  Task<> ShowStoryMission();

  Ref<BaseRichText> _textChapter;
  Ref<BaseRichText> _textChapterName;
  Ref<Image> _chapterImage;
  Ref<ScrollRectView> _scrollRectView;
  Ref<BaseRichText> _textRewardCount;
  Ref<Node> _badgeObj;
  Ref<ChapterSelect> _chapterSelect;
  Ref<BaseButton> _buttonTalk;
  Ref<Node> _badgeTalk;
  Ref<Node> _badgeDocument;

  std::shared_ptr<StoryEpisodeListSceneContext> _context;
  int _partId = 0;
  int _chapterId = 0;
  int _episodeTotalCount = 0;
  int _episodeReadCount = 0;
  DtoPtr<DTOStoryMainArtist> _unreleasedNextArtistStory;
  int _requireFan = 0;
  int _latestPartId = 0;
  int _latestChapterId = 0;
  std::shared_ptr<std::vector<int>> _releasedMusicStoryIdList =
      std::make_shared<std::vector<int>>();
};

}  // namespace ostrel
