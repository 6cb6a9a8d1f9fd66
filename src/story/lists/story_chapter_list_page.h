// The chapters of every part on one strip, like a time line: a button for each chapter in a
// zig-zag of two rows, the parts and years where a period begins, and what happened beside them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/api/models/story_models.h"
#include "data/master/story_tables.h"
#include "engine/anim/tween.h"
#include "engine/core/asset.h"
#include "engine/core/cancellation.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class BaseAsyncImage;
class BaseButton;
class BaseRichText;
class ChapterSelect;
class Image;
class ScrollRect;
class Sprite;
// Held through a shared_ptr alone, which works with a type that is only declared, so this header
// needs no definition of it.
struct StoryChapterListSceneContext;

// One chapter's button on the strip. It keeps the player's row and the chapter's master record
// together, so the page can ask a unit for both through its accessors.
class ChapterUnit : public Component {
  OSTREL_COMPONENT(ChapterUnit, Component)

 public:
  void Initialize(Row<UserStoryMainModel> row, DtoPtr<DTOStoryMainChapter> chapter, int partId,
                  bool isEnable);
  void LoadThumbnailImage();
  void SetCurrent(bool isCurrent);
  void OnClick();
  Task<> OnClickAtDisable();

  // The accessors for the row and the master record return references into the unit. Code that
  // needs one for longer than the unit lives has to take a copy.
  const Row<UserStoryMainModel>& UserStoryMainModel() const { return _userStoryMainModel; }
  bool IsReleased() const { return _isReleased; }
  const DtoPtr<DTOStoryMainChapter>& master() const { return _master; }
  int PartId() const { return _partId; }

 private:
  Ref<Image> _bgFrame;
  AssetPtr<Sprite> _bgFrameSpriteOff;
  AssetPtr<Sprite> _bgFrameSpriteOn;
  Ref<BaseButton> _button;
  Ref<BaseAsyncImage> _image;
  Ref<BaseRichText> _textChapter;
  Ref<BaseRichText> _textProgress;
  Ref<Node> _currentIcon;

  // Qualified with the namespace because the accessor above has the same name as the type: inside
  // this class the bare name finds the method.
  Row<ostrel::UserStoryMainModel> _userStoryMainModel;
  // Starts false, so a unit reads as unreleased until something sets it, just as its part id reads
  // 0.
  bool _isReleased = false;
  DtoPtr<DTOStoryMainChapter> _master;
  int _partId = 0;
  CancellationSource _imageLoadTaskCancellation;
};

class PartUnit : public Component {
  OSTREL_COMPONENT(PartUnit, Component)

 public:
  void Initialize(const DTOStoryMainMapPeriod& period, bool isOn);

 private:
  Ref<Image> _imageBg;
  AssetPtr<Sprite> _spriteBgOn;
  AssetPtr<Sprite> _spriteBgOff;
  Ref<BaseRichText> _textPart;
  Ref<BaseRichText> _textYear;
};

class HappeningDetailUnit : public Component {
  OSTREL_COMPONENT(HappeningDetailUnit, Component)

 public:
  void Initialize(const DTOStoryMainMapHappening& happening);

 private:
  Ref<BaseRichText> _textDate;
  Ref<BaseRichText> _textDescription;
};

// Shows a group of happenings through a list of detail units, each of which takes one happening's
// date and description.
class HappeningUnit : public Component {
  OSTREL_COMPONENT(HappeningUnit, Component)

 public:
  void Initialize(const std::vector<DtoPtr<DTOStoryMainMapHappening>>& happenings);

 private:
  std::vector<Ref<HappeningDetailUnit>> _happeningDetailList;
  int _rowNum = 3;
  float _oneColumnWidth = 240;
};

class YearUnit : public Component {
  OSTREL_COMPONENT(YearUnit, Component)

 public:
  void Initialize(std::string text);

 private:
  Ref<BaseRichText> _textYear;
};

// Builds the strip and owns its scroll position. The chapter units, the parts, the lines and the
// happenings each have a parent node and a prefab of their own.
class StoryChapterListPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(StoryChapterListPrefabSceneController, BasePrefabSceneController)

 public:
  void OnClickChangePart(int partId);
  void OnClickCurrent();
  void SetScroll(int partId, int chapterId, float animationTime);
  // Const, so working out a position moves nothing; SetScroll is the call that takes a time for
  // the movement.
  float GetScrollPosition(int partId, int chapterId) const;

  int CurrentPartId() const { return _currentPartId; }
  int CurrentChapterId() const { return _currentChapterId; }
  // The list itself can't be changed through this, but the units behind its references can still
  // be called.
  const std::vector<Ref<ChapterUnit>>& ChapterUnits() const { return _chapterUnitList; }
  float ContentWidth() const;

 private:
  Task<> OnCreate() override;
  void CreateChapterUnitList();
  void CreateInfoList();
  void AddLine(float from, float to);
  float ChapterButtonWidth() const;

  Ref<ScrollRect> _scroll;
  Ref<Node> _rectContent;
  Ref<Node> _chapterButtonParent;
  Ref<ChapterUnit> _chapterButtonPrefab;
  Ref<Node> _partParent;
  Ref<PartUnit> _partPrefab;
  Ref<Node> _lineParent;
  Ref<Node> _linePrefab;
  Ref<Node> _happeningParent;
  Ref<HappeningUnit> _happeningPrefab;
  float _paddingLeft = 120;
  float _chapterIntervalX = 200;
  float _chapterSecondRowY = -120;
  float _lineMarginX = 48;
  float _lineWidthAdjust = 0;
  float _scrollWidthPadding = 120;
  // The one widget reference here declared as optional, so test it before use.
  OptionalRef<ChapterSelect> _partSelect;

  std::shared_ptr<StoryChapterListSceneContext> _context;
  // Pairs in a vector and not a map: they keep the order in which they were added, a key may occur
  // twice, and a lookup has to search.
  std::vector<std::pair<int, float>> _positionXList;
  int _partId = 0;
  // The pair that CurrentPartId and CurrentChapterId hand out. The field _partId above is separate
  // and has no accessor, so don't take one for the other.
  int _currentPartId = 0;
  int _currentChapterId = 0;
  std::vector<Ref<ChapterUnit>> _chapterUnitList;
  Tween _tween;
};

}  // namespace ostrel
