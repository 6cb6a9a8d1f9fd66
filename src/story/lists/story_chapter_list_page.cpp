/*
 * Builds the chapter map: a wide strip of chapter buttons in two staggered rows, with the labels,
 * lines and happenings of its periods. CreateChapterUnitList goes first, because it records where
 * each chapter stands, and CreateInfoList places its pieces by those positions. It also finds the
 * chapter the player has got to, which OnCreate scrolls to unless the scene context names another.
 * The buttons open the episode list of their chapter.
 */
#include "story/lists/story_chapter_list_page.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/rules/story_util.h"
#include "data/stores/story_stores.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "story/lists/chapter_select.h"
#include "story/story_list_schedulers.h"
#include "widgets/button/base_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using Page = StoryChapterListPrefabSceneController;

// The strip is never narrower than the design's screen.
constexpr float kMinContentWidth = 1280;
// For a change of part only. The first placing of the strip, in OnCreate, is a jump.
constexpr float kPartScrollSeconds = 0.2f;

bool Has(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

OSTREL_REGISTER(ChapterUnit, _bgFrame, _bgFrameSpriteOff, _bgFrameSpriteOn, _button, _image,
                _textChapter, _textProgress, _currentIcon, OnClick, OnClickAtDisable);
OSTREL_REGISTER(PartUnit, _imageBg, _spriteBgOn, _spriteBgOff, _textPart, _textYear);
OSTREL_REGISTER(HappeningDetailUnit, _textDate, _textDescription);
OSTREL_REGISTER(HappeningUnit, _happeningDetailList, _rowNum, _oneColumnWidth);
OSTREL_REGISTER(YearUnit, _textYear);
OSTREL_REGISTER(StoryChapterListPrefabSceneController, _scroll, _rectContent, _chapterButtonParent,
                _chapterButtonPrefab, _partParent, _partPrefab, _lineParent, _linePrefab,
                _happeningParent, _happeningPrefab, _paddingLeft, _chapterIntervalX,
                _chapterSecondRowY, _lineMarginX, _lineWidthAdjust, _scrollWidthPadding,
                _partSelect, OnClickChangePart, OnClickCurrent);

// Counts the chapter's released artist stories, and the profile and side stories listed with them.
void ChapterUnit::Initialize(Row<ostrel::UserStoryMainModel> row,
                             DtoPtr<DTOStoryMainChapter> chapter, int partId, bool isEnable) {
  _userStoryMainModel = std::move(row);
  _master = std::move(chapter);
  _partId = partId;
  _isReleased = isEnable;
  _textChapter->SetFormatText("{0}章", _master->chapter);

  // Serves twice: its size starts the total, and its ids decide which profile and side stories
  // belong to the chapter. A story attached to an artist story that isn't out yet is therefore
  // left out. With 10 artist stories out and 4 read, and 3 side stories of which 1 is read, the
  // text is "5/13".
  std::vector<int> counted;
  for (const auto& story : MasterDataAccessor::storyMainArtist.All(_master->id)) {
    if (AppliDateTimeUtil::IsOver(story->releaseAt)) counted.push_back(story->id);
  }
  int total = static_cast<int>(counted.size());
  int read = static_cast<int>(std::ranges::count_if(
      counted, [&](int id) { return StoryUtil::IsRead(*_userStoryMainModel, id); }));
  const auto count = [&](int artistStoryId, int storyId) {
    if (!Has(counted, artistStoryId)) return;
    ++total;
    if (StoryUtil::IsRead(*_userStoryMainModel, storyId)) ++read;
  };
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    if (!MasterDataAccessor::storyMainProfile.IsExists(member->id)) break;
    for (const auto& profile : MasterDataAccessor::storyMainProfile.All(member->id)) {
      count(profile->artistStoryId, profile->id);
    }
  }
  // The table isn't split by chapter. Side stories of other chapters fall out in count, as their
  // artist story isn't in the list.
  for (const auto& side : MasterDataAccessor::storyMainSideEpisode.All()) {
    count(side->artistStoryId, side->id);
  }
  _textProgress->SetFormatText("{0}/{1}", read, total);
  // Off for every button at first. CreateChapterUnitList marks one when all are made.
  _currentIcon->SetActive(false);
  _button->SetEnable(isEnable);
  _bgFrame->SetSprite(isEnable ? _bgFrameSpriteOn : _bgFrameSpriteOff);
}

// Needs Initialize to have set the part and the chapter. Part 1, chapter 3 loads
// "chapter/1/3_png".
void ChapterUnit::LoadThumbnailImage() {
  const auto part = MasterDataAccessor::storyMainPart.Get(_partId);
  _image->Load(
      fmt::format("misc/textures/page/story/chapter/{0}/{1}_png", part->part, _master->chapter),
      _imageLoadTaskCancellation.Renew({DestroyToken()}));
}

void ChapterUnit::SetCurrent(bool isCurrent) {
  _currentIcon->SetActive(isCurrent);
}

void ChapterUnit::OnClick() {
  const int partId = _partId;
  const int chapterId = _master->id;
  OpenPage<StoryEpisodeListScheduler>([&](StoryEpisodeListSceneContext& context) {
    context.partId = partId;
    context.chapterId = chapterId;
  });
}

// Locked: the last story of the chapter before it has to be read. The first chapter of a part
// tells nothing.
Task<> ChapterUnit::OnClickAtDisable() {
  const auto chapters = MasterDataAccessor::storyMainChapter.All(_partId);
  const auto at = std::ranges::find(chapters, _master->id, &BaseDto::id);
  // Also guards the step back below, which needs a chapter before this one.
  if (at == chapters.begin() || at == chapters.end()) co_return;
  const auto stories = MasterDataAccessor::storyMainArtist.All((*(at - 1))->id);
  if (stories.empty()) co_return;
  // The text has the form of a story release condition, with the story as its third number: when
  // the chapter before ends with story 305, it is "2-1-305".
  co_await AppliUiPopupManager::ShowReleaseConditionPopup(
      fmt::format("2-1-{0}", stories[stories.size() - 1]->id));
}

void PartUnit::Initialize(const DTOStoryMainMapPeriod& period, bool isOn) {
  _imageBg->SetSprite(isOn ? _spriteBgOn : _spriteBgOff);
  // A period may have a part, a year or both, and an empty text is hidden.
  _textPart->SetActive(!period.part.empty());
  _textPart->SetText(period.part);
  _textYear->SetActive(!period.year.empty());
  _textYear->SetText(period.year);
}

void HappeningDetailUnit::Initialize(const DTOStoryMainMapHappening& happening) {
  _textDate->SetText(happening.date);
  _textDescription->SetText(happening.description);
}

void HappeningUnit::Initialize(const std::vector<DtoPtr<DTOStoryMainMapHappening>>& happenings) {
  // Goes by the slots, not the happenings, so that spare slots are hidden. Happenings beyond the
  // last slot aren't shown.
  for (std::size_t i = 0; i < _happeningDetailList.size(); ++i) {
    const bool isShown = i < happenings.size();
    _happeningDetailList[i]->SetActive(isShown);
    if (isShown) _happeningDetailList[i]->Initialize(*happenings[i]);
  }
  // What fits in one column narrows the unit to that column: with _rowNum at 3, three happenings
  // do, and four keep the prefab's width. The height stays.
  if (std::ssize(happenings) <= _rowNum) {
    GetNode().SetSize({_oneColumnWidth, GetNode().Size().y});
  }
}

void YearUnit::Initialize(std::string text) {
  _textYear->SetText(std::move(text));
}

Task<> Page::OnCreate() {
  _context = GetSceneContext<StoryChapterListSceneContext>();
  CreateChapterUnitList();
  CreateInfoList();
  int partId = _currentPartId;
  int chapterId = _currentChapterId;
  // The context counts only when it names both a part and a chapter. Otherwise the strip opens at
  // the current chapter found above.
  if (_context && _context->partId != 0 && _context->chapterId != 0) {
    partId = _context->partId;
    chapterId = _context->chapterId;
  }
  _partId = partId;
  SetScroll(partId, chapterId, 0);
  return {};
}

float Page::ChapterButtonWidth() const {
  return _chapterButtonPrefab->GetNode().Size().x;
}

float Page::ContentWidth() const {
  return _rectContent->Size().x;
}

void Page::CreateChapterUnitList() {
  _chapterButtonPrefab->SetActive(false);
  // The first chapter is open from the start. Each later one is open when the artist stories of
  // the chapter just before it are all read, and this carries over from one part to the next.
  bool isEnable = true;
  int column = 0;
  Ref<ChapterUnit> current;
  for (const auto& part : MasterDataAccessor::storyMainPart.All()) {
    // Stops at the first part that isn't out, so the table has to be in order of release. The same
    // check on chapters below ends just its own part.
    if (!AppliDateTimeUtil::IsOver(part->releaseAt)) break;
    for (const auto& chapter : MasterDataAccessor::storyMainChapter.All(part->id)) {
      if (!AppliDateTimeUtil::IsOver(chapter->releaseAt)) break;
      const auto row = ServerData::userStoryMain->GetByPartChapter(part->id, chapter->id);
      const Ref<ChapterUnit> unit = Clone(_chapterButtonPrefab, _chapterButtonParent);
      unit->SetActive(true);
      unit->Initialize(row, chapter, part->id, isEnable);
      // The column runs on across parts. With a padding of 100 and an interval of 200, column 3
      // stands at 700 and, being odd, in the second row.
      const float x = _paddingLeft + _chapterIntervalX * static_cast<float>(column);
      unit->GetNode().SetAnchoredPosition({x, column % 2 == 1 ? _chapterSecondRowY : 0.0f});
      _positionXList.emplace_back(chapter->id, x);
      // The last open chapter wins, and is the one marked as current.
      if (isEnable) current = unit;
      _chapterUnitList.push_back(unit);
      ++column;
      // Set after the button is made, because it decides about the next chapter, not this one.
      isEnable = StoryUtil::IsArtistStoryAllRead(*row);
    }
  }
  if (current) {
    current->SetCurrent(true);
    _currentPartId = current->PartId();
    _currentChapterId = current->master()->id;
  }
  for (const Ref<ChapterUnit>& unit : _chapterUnitList) unit->LoadThumbnailImage();
  const float lastX = _positionXList.empty() ? 0 : _positionXList.back().second;
  // Room for the last button and the padding after it: with a last position of 2100, a button of
  // 200 and a padding of 50, the strip is 2350 wide.
  _rectContent->SetSize(
      {std::max(_scrollWidthPadding + ChapterButtonWidth() + lastX, kMinContentWidth),
       _rectContent->Size().y});
}

void Page::AddLine(float from, float to) {
  const Ref<Node> line = _linePrefab->Clone(_lineParent);
  line->SetActive(true);
  line->SetAnchoredPosition({from, line->AnchoredPosition().y});
  // The margins can eat up a short gap, and the width then stops at 0 rather than going negative.
  line->SetSize({std::max(to - from, 0.0f), line->Size().y});
}

void Page::CreateInfoList() {
  _partPrefab->SetActive(false);
  _linePrefab->SetActive(false);
  _happeningPrefab->SetActive(false);
  // Empty for a chapter that has no button.
  const auto xOf = [&](int chapterId) -> std::optional<float> {
    const auto at = std::ranges::find(_positionXList, chapterId, &std::pair<int, float>::first);
    return at == _positionXList.end() ? std::nullopt : std::optional(at->second);
  };
  float previous = 0;
  for (const auto& period : MasterDataAccessor::storyMainMapPeriod.All()) {
    const auto x = xOf(period->chapterId);
    // Ends the whole loop, so periods have to be in the order of the chapters: nothing after the
    // first one without a button is drawn.
    if (!AppliDateTimeUtil::IsOver(period->releaseAt) || !x) break;
    // A period without part and year gets no label and doesn't break the line, but its happenings
    // are still shown.
    if (!period->part.empty() || !period->year.empty()) {
      const auto unit = std::ranges::find(_chapterUnitList, period->chapterId,
                                          [](const auto& one) { return one->master()->id; });
      const Ref<PartUnit> label = Clone(_partPrefab, _partParent);
      label->SetActive(true);
      label->GetNode().SetAnchoredPosition({*x, 0});
      label->Initialize(*period, unit != _chapterUnitList.end() && (*unit)->IsReleased());
      // Zero stands for no label yet, so no line leads to the first one. With labels at 100 and
      // 700, a margin of 30 and an adjustment of -20, the line runs from 130 to 680.
      if (previous != 0) AddLine(previous + _lineMarginX, _lineWidthAdjust + *x);
      previous = *x;
    }
    std::vector<DtoPtr<DTOStoryMainMapHappening>> happenings;
    for (const auto& happening : MasterDataAccessor::storyMainMapHappening.All()) {
      if (happening->periodId == period->id) happenings.push_back(happening);
    }
    if (happenings.empty()) continue;
    const Ref<HappeningUnit> column = Clone(_happeningPrefab, _happeningParent);
    column->SetActive(true);
    column->GetNode().SetAnchoredPosition({*x, 0});
    column->Initialize(happenings);
  }
  const float lastX = _positionXList.empty() ? 0 : _positionXList.back().second;
  // The last line has no label to end at and runs to the right edge of the last button.
  AddLine(previous + _lineMarginX, ChapterButtonWidth() + lastX);
}

float Page::GetScrollPosition(int partId, int chapterId) const {
  // A chapterId of 0 takes the first button of the part. If none matches, the strip goes to its
  // start.
  const auto unit = std::ranges::find_if(_chapterUnitList, [&](const Ref<ChapterUnit>& one) {
    return one->PartId() == partId && (chapterId == 0 || one->master()->id == chapterId);
  });
  if (unit == _chapterUnitList.end()) return 0;
  // The button's position is its left edge, so half its width leads to the centre.
  const float centre = (*unit)->GetNode().AnchoredPosition().x + (*unit)->GetNode().Size().x / 2;
  const float view = _scroll->GetNode().Size().x;
  const float content = ContentWidth();
  if (centre <= view / 2) return 0;
  // The second test also keeps the division below from a width of zero or less, when the strip is
  // no wider than the view.
  if (centre >= content - view / 2 || content <= view) return 1;
  // Puts the button in the middle of the view: with a view of 1280, a strip of 2560 and a centre
  // at 1600, it is (1600 - 640) / 1280 = 0.75.
  return std::clamp((centre - view / 2) / (content - view), 0.0f, 1.0f);
}

void Page::SetScroll(int partId, int chapterId, float animationTime) {
  const float target = GetScrollPosition(partId, chapterId);
  if (animationTime <= 0) {
    _scroll->SetNormalizedPosition(target);
    return;
  }
  // A scroll still running would go on setting the position against the new one. The start is read
  // after it has stopped, so the strip moves on from where it is.
  _tween.Kill();
  const float from = _scroll->NormalizedPosition();
  _tween = Tween(this, animationTime, [this, from, target](float progress) {
             _scroll->SetNormalizedPosition(from + (target - from) * progress);
           }).OnComplete([this, target] { _scroll->SetNormalizedPosition(target); });
}

void Page::OnClickChangePart(int partId) {
  _partId = partId;
  // No chapter is named, so the strip goes to the part's first one.
  SetScroll(partId, 0, kPartScrollSeconds);
}

void Page::OnClickCurrent() {
  // Unlike a chapter button, this fills in no part or chapter, and leaves the choice to the
  // episode list.
  OpenPage<StoryEpisodeListScheduler>();
}

}  // namespace ostrel
