// The stories in which one member takes part, in three blocks under their labels: her profile
// stories, the side stories and the main story. A released episode plays when tapped and shows its
// details; a locked one says how it is released. Any episode can be a favourite.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "card/album/member_album_page.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/master_accessor.h"
#include "data/rules/story_util.h"
#include "engine/core/asset.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

// Forward declarations are enough here because the types appear only inside ref wrappers, asset
// pointers and a shared_ptr. A source that uses their members must include the full headers.
class BaseAsyncImage;
class Template;
struct MemberStorySceneContext;

// One row of the list, either a label or an episode, told apart by cellType. A row built without
// setting anything is a LABEL, so code that adds an episode has to set STORY itself.
struct MemberStoryCellViewData {
  enum class CellType { LABEL = 0, STORY = 1 };

  CellType cellType = CellType::LABEL;
  std::string labelName;
  AppliEnum::StoryType storyType{};
  int memberId = 0;
  int partId = 0;
  int chapterId = 0;
  // Empty until it is filled, so test it before reading through it.
  std::optional<StoryUtil::StoryCommonData> storyCommonData;
  std::string storyTitle;
  std::string releaseConditions;
  bool isNew = false;
  bool isRelease = false;
  bool isFavorite = false;
  // Takes one int, as MemberStoryListController::OnClickFavorite does. An unset std::function
  // throws when called, so check it first.
  std::function<void(int)> onClickFavorite;
};

// One class draws both labels and episodes. Its refs are OptionalRef for that reason: code here
// must allow for a part that the row's prefab does not have.
class MemberStoryListCell : public ScrollCell {
  OSTREL_COMPONENT(MemberStoryListCell, ScrollCell)

 public:
  void SetData(MemberStoryCellViewData data);
  Task<> UpdateCellView();
  // The override returns void, so the task from UpdateCellView is dropped: the list does not wait
  // for it and gets no error from it.
  void RefreshCellView() override { UpdateCellView(); }
  void GoToStoryPlay(bool isVoice);

  Task<> OnClickCell();
  void OnClickFavorite();
  Task<> OnClickDetail();

 private:
  OptionalRef<BaseRichText> _labelNameText;
  OptionalRef<BaseRichText> _storyTitleText;
  OptionalRef<Node> _typeMainObj;
  OptionalRef<Node> _typeSideObj;
  OptionalRef<Node> _typeProfileObj;
  OptionalRef<Node> _typeEventObj;
  OptionalRef<BaseAsyncImage> _profileMemberImage;
  OptionalRef<Node> _favoriteOffIconObj;
  OptionalRef<Node> _favoriteOnIconObj;
  OptionalRef<Node> _newObj;
  OptionalRef<Node> _disableObj;

  MemberStoryCellViewData _data;
  int _loadedProfileMemberIcon = 0;
};

// Holds the rows and, as the RecyclingListSource, answers the list's questions about count, height
// and cell by dataIndex.
class MemberStoryListController : public Component, public RecyclingListSource {
  OSTREL_COMPONENT(MemberStoryListController, Component)

 public:
  using FilterType = MemberBasePrefabSceneController::FilterType;
  using CellType = MemberStoryCellViewData::CellType;
  // Inside this class StoryType means this pair, so the wider AppliEnum::StoryType goes by the
  // alias ListedType. Mixing the two up would compare unrelated values.
  enum class StoryType { MAIN = 0, EVENT = 1 };
  using ListedType = AppliEnum::StoryType;

  // The shape of onUpdate, a filter and a bool, matches
  // MemberStoryPrefabSceneController::UpdateNoDiscriptionText.
  void Initialize(int memberId, FilterType filter, std::function<void(FilterType, bool)> onUpdate);
  void UpdateStory(FilterType filter);
  std::vector<std::string> GetConfirmUpdates() const;
  bool IsAnyConfirms() const { return !_confirms.empty(); }
  Task<> OnClickFavorite(int storyId);

  // A reference to the live vector, not a copy. Its contents can change when the rows are rebuilt,
  // so don't keep iterators across an update.
  const std::vector<MemberStoryCellViewData>& Shown() const { return _storyCellViewData; }

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

 private:
  void InitializeMainStory(int memberId);
  // Event stories have no list of their members: the block stays empty.
  void InitializeEventStory(int) {}
  void InitializeScroller();
  void OnCellShown(const Ref<ScrollCell>& cell);
  // Marks the story in the shown list and in the main one, and draws the cells again.
  void SetFavorite(int storyId, bool isFavorite);
  // Templated on the row type because the blocks come from different tables. With just a
  // declaration here, it can be used only where its body is visible.
  template <class Row>
  void AppendBlock(ListedType type, int memberId, const DtoVector<Row>& rows);

  Ref<RecyclingList> _scroller;
  AssetPtr<Template> _labelCellPrefab;
  AssetPtr<Template> _storyCellPrefab;

  std::function<void(FilterType, bool)> _onDiscriptionUpdate;
  FilterType _nowFilterType = FilterType::ALL;
  bool _isFavoriteSending = false;
  StoryType _storyType = StoryType::MAIN;
  // The three vectors hold rows by value, so a mark set on a row in one does not show in the
  // others. That is why SetFavorite has to touch more than one list.
  std::vector<MemberStoryCellViewData> _storyCellViewData;
  std::vector<MemberStoryCellViewData> _storyCellViewMainData;
  std::vector<MemberStoryCellViewData> _storyCellViewEventData;
  std::vector<std::string> _confirms;
  // Labels and episodes have separate prefabs and so separate heights. Both are 0 until they are
  // set.
  float _labelCellPrefabHeight = 0;
  float _storyCellPrefabHeight = 0;
};

class MemberStoryPrefabSceneController : public MemberBasePrefabSceneController {
  OSTREL_COMPONENT(MemberStoryPrefabSceneController, MemberBasePrefabSceneController)

 public:
  // The Japanese word for "story". The voice page has a constant of the same name with its own
  // word.
  static constexpr char NoneListText[] = "ストーリー";

  Task<> OnClickBack() override;
  void OnClickFilter();

 private:
  Task<> OnCreate() override;
  void UpdateNoDiscriptionText(FilterType filter, bool isListData);

  Ref<MemberStoryListController> _storyListController;
  Ref<BaseRichText> _noneDescriptionText;
  std::shared_ptr<MemberStorySceneContext> _context;
};

}  // namespace ostrel
