// What the three tabs of the circle's board share: the list with its pull at either end, the
// footers of writing and of deleting, and the minute timer that renews the posts' ages.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/api/endpoints/guild_board_endpoints.h"
#include "data/api/models/guild_models.h"
#include "data/common/appli_enum/circles.h"
#include "data/stores/server_data.h"
#include "engine/core/asset.h"
#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/ui/recycling_list.h"

namespace ostrel {

// A row of a tab, as the paging of the board sees it: its kind of cell, the post that it shows
// (`BbsPostId`, "" for none), the member who wrote it (`BbsAuthorOf`, "" for a note of the circle)
// and its flag that the row above is by the same member (`ContinuesRun`). Each tab's header
// declares the three beside its row.
template <class Row>
concept BbsRow = requires(Row& row, const Row& held) {
  { row.cellType } -> std::convertible_to<int>;
  { BbsPostId(held) } -> std::same_as<std::string>;
  { BbsAuthorOf(held) } -> std::same_as<std::string>;
  { ContinuesRun(row) } -> std::same_as<bool&>;
};

// A tab's rows: a vector or a deque of shared rows, oldest first.
template <class List>
concept BbsRowList = BbsRow<typename List::value_type::element_type>;

// The moment against which the rows of a tab tell their ages. The tab renews it for all its rows
// at once, however many it holds, and each row takes it up when it is next drawn.
struct BbsAgeClock {
  DateTime now{};
  int generation = 0;
};

// What a row keeps of its tab's clock.
struct BbsAge {
  std::shared_ptr<const BbsAgeClock> clock;
  int generation = -1;
};

// "{0}分前" and the like, for a post made at `postedAt` (server time) as seen at `now`.
std::string BbsElapsedTimeText(DateTime now, const std::string& postedAt);

// Before a row is drawn: when its tab has renewed the moment since, the row's age is told again.
// `postedAt` is null for a row without a post.
template <class RowData>
void UpdateRowAge(RowData& row, const std::string* postedAt) {
  if (row.age.clock && row.age.generation != row.age.clock->generation) {
    row.age.generation = row.age.clock->generation;
    row.nowTime = row.age.clock->now;
    row.isUpdateTime = true;
  }
  if (!row.isUpdateTime || !postedAt) return;
  row.elapsedTime = BbsElapsedTimeText(row.nowTime, *postedAt);
  row.isUpdateTime = false;
}

class GuildHomeBbsBaseDragController;
class Template;
struct ResponseCommonData;

// A tab of the board. The base opens, pages and pulls every tab alike, and does for the tabs that
// only show posts (the trades and the donations) what they do when the player writes or deletes:
// that goes back to the message tab, which overrides those operations.
class GuildHomeBbsBaseController : public Component, public RecyclingListSource {
  OSTREL_COMPONENT(GuildHomeBbsBaseController, Component)

 public:
  using GuildInfoUpdate = std::function<void(Row<GuildModel>)>;
  using SwitchingMessage = std::function<void()>;
  using SelectType = AppliEnum::GuildBbsSelectType;

  // Measures the rows, sets the footers, and shows a fresh newest page.
  virtual Task<> Initialize(Rows<GuildUserModel> guildUsers, GuildInfoUpdate onGuildInfoUpdate,
                            bool isDeleteMode);
  // The newer posts, at the end of the list, where the newest is; a jump there comes first.
  virtual void OnClickUpdate();
  virtual void OnClickDelete(SwitchingMessage switchingMessage);
  virtual void OnSuccessStamp(SwitchingMessage switchingMessage);
  virtual void OnSuccessEnter(SwitchingMessage switchingMessage);

  // Asks the tab's own list for a page beyond the rows held, and merges it.
  virtual Task<> UpdateBbsMessages(SelectType selectType, bool isScrollTop) = 0;
  // Every row's age is told again against the server's clock at its next drawing.
  void UpdateElapsedTime();
  // The minute's tick: the ages of the rows in sight are told again.
  void OnUpdateTime();
  // A pull at the start brings older posts under a loading row, one at the end newer ones.
  Task<> OnPullToRefresh(bool isTop, std::function<void()> onRefreshEnd);

  // The tab is left: its timer stops.
  void End() { StopUpdateTimer(); }
  void StopUpdateTimer();
  // From now on, a minute apart.
  void StartUpdateTimer();
  void SetUpdateTimer(std::function<void()> onTime) { _onTime = std::move(onTime); }
  bool IsUpdateTimerRunning() const { return _updateTimerRoutine.IsActive(); }

  void JumpToDataIndex(int index, std::function<void()> jumpComplete);
  // At the end of the list, where the newest post is; a list too short to scroll is there too.
  bool IsScrollTop() const;
  bool IsDeleteEnable() const { return _isDeleteEnable; }
  void SetDeleteEnable(bool enable);

  Ref<RecyclingList> Scroller() const { return _scroller; }
  Ref<GuildHomeBbsBaseDragController> DragController() const { return _dragController; }

  static constexpr float _UpdateTimerInterval = 60.0f;

 protected:
  // The footer of writing; the message tab may open in delete mode instead.
  virtual void SetFooters(bool isDeleteMode);
  // The row that shows while an older page comes, at the start of the list.
  virtual void InsertLoadingRow() = 0;
  // Takes the loading row away again when its page does not come.
  virtual void RemoveLoadingRow() = 0;
  void OnDestroy() override { StopUpdateTimer(); }

  static std::string MyPlayerId();
  // The list asks the tab for its rows, and tells the drag controller of every move.
  void BindScroller();
  // The height of a row template, measured once from a copy that is never shown; a row of a kind
  // that the tab does not know (no template) takes no room.
  float CellHeight(const AssetPtr<Template>* prefab);
  // The request for a page beyond the posts held: older than the oldest, or from the newest on.
  template <class Request>
  std::shared_ptr<Request> PageRequest(SelectType selectType) const;
  // Tells a refusal of a page request. A refused page brings nothing, and a refused first page
  // keeps the rows that were there; so the page is merged as the returned mode says.
  static SelectType TakePage(bool ok, const ResponseCommonData& common, SelectType selectType);

  // The paging that every tab follows. `rows`, a vector or a deque, run oldest first; `page` is the
  // page that the last request brought, newest first, and `build` turns it into rows, telling
  // whether it added any. A LATEST page replaces the rows; an older page goes above them and a
  // newer one below, and the rows that were on screen stay where they were.
  template <BbsRowList RowList, class Post>
  void SetPageRows(RowList& rows, const Rows<Post>& page, SelectType selectType, bool isScrollTop,
                   int loadingType, float loadingHeight, const std::function<bool()>& build);
  // Turns a page into rows and puts them in place, as `build` of `SetPageRows`: the page comes
  // newest first and the rows run oldest first, a post already held is passed over, an older page
  // goes above the rows and a newer one below. `makeRow(post)` gives a post's row, all but its
  // place in a run. A run is the rows of one member's posts in a row, of which only the first
  // shows her name and icon; a note of the circle ends it. Says whether rows were added.
  template <BbsRowList RowList, class Post, class MakeRow>
  bool MergePage(RowList& rows, const Rows<Post>& page, SelectType selectType, MakeRow makeRow);
  // Works every row's place in its run out again, from the first row: after rows went away.
  template <BbsRowList RowList>
  static void RegroupRuns(RowList& rows);
  // A pull at the start shows a loading row above the rows while the older page comes.
  template <BbsRowList RowList>
  void ShowLoadingRow(RowList& rows, int loadingType);
  // A new row tells its age against this tab's moment.
  BbsAge AgeOfNewRow() const { return {.clock = _ageClock}; }

  Ref<GuildHomeBbsBaseDragController> _dragController;
  Ref<RecyclingList> _scroller;
  Ref<Node> _footerMessageMode;
  Ref<Node> _footerDeleteMode;
  Ref<Node> _footerDeleteDisable;
  Rows<GuildUserModel> _guildUsers;
  GuildInfoUpdate _onGuildInfoUpdate;
  std::function<void()> _onTime;
  Subscription _updateTimerRoutine;
  bool _isDeleteEnable = false;
  bool _isBound = false;
  OptionalRef<Node> _measureRoot;
  // The height of each row template, by template, from its first measure on.
  std::unordered_map<const Template*, float> _cellHeights;
  std::shared_ptr<BbsAgeClock> _ageClock = std::make_shared<BbsAgeClock>();
  // Set by a tab whose older page changed how the row that was first is drawn.
  bool _isJoinedRowChanged = false;
  // The ids of the posts in the rows, so that a long board finds one at once.
  std::unordered_set<std::string> _heldIds;
  // The postedTime of the newest and of the oldest post held.
  std::int64_t _latestTime = 0;
  std::int64_t _oldestTime = 0;
};

template <BbsRowList RowList, class Post>
void GuildHomeBbsBaseController::SetPageRows(RowList& rows, const Rows<Post>& page,
                                             SelectType selectType, bool isScrollTop,
                                             int loadingType, float loadingHeight,
                                             const std::function<bool()>& build) {
  if (selectType == SelectType::LATEST) {
    rows.clear();
    _heldIds.clear();
  }
  // Loading rows stand only at the start, where a pull at the top puts them.
  const auto firstPost =
      std::ranges::find_if(rows, [&](const auto& row) { return row->cellType != loadingType; });
  const int loadingCount = static_cast<int>(firstPost - rows.begin());
  const bool hadLoading = loadingCount > 0;
  rows.erase(rows.begin(), firstPost);

  const std::string oldTopId = rows.empty() ? std::string() : BbsPostId(*rows.front());
  const float oldOffset = _scroller->Offset();

  if (!page.empty()) {
    const std::int64_t newest = page.front()->postedTime;
    const std::int64_t oldest = page.back()->postedTime;
    if (selectType == SelectType::LATEST || newest > _latestTime) _latestTime = newest;
    if (selectType == SelectType::LATEST || oldest < _oldestTime) _oldestTime = oldest;
  }
  const bool added = build();

  if (selectType == SelectType::LATEST || added) {
    const auto oldTop =
        oldTopId.empty() ? rows.end() : std::ranges::find_if(rows, [&](const auto& row) {
          return BbsPostId(*row) == oldTopId;
        });
    if (selectType == SelectType::OLD_RANGE && !isScrollTop && oldTop != rows.end()) {
      // The rows that were on screen keep their cells: only the new page, and the row that it now
      // joins when that changed, are measured and filled.
      const int index = static_cast<int>(oldTop - rows.begin());
      _scroller->PrependData(loadingCount, std::exchange(_isJoinedRowChanged, false) ? 1 : 0);
      _scroller->SetOffset(_scroller->OffsetOfRow(index) - loadingHeight);
    } else if (selectType == SelectType::LATEST_RANGE && !hadLoading) {
      _scroller->AppendData();
      _scroller->SetOffset(isScrollTop ? _scroller->MaxOffset() : oldOffset);
    } else {
      _scroller->ReloadData(0);
      if (rows.empty()) return;
      if (selectType == SelectType::LATEST_RANGE && !isScrollTop) {
        _scroller->SetOffset(oldOffset);
      } else {
        _scroller->SetOffset(_scroller->MaxOffset());
      }
    }
    StartUpdateTimer();
    return;
  }
  if (hadLoading) _scroller->ReloadData(selectType == SelectType::OLD_RANGE ? 0 : 1);
}

template <BbsRowList RowList, class Post, class MakeRow>
bool GuildHomeBbsBaseController::MergePage(RowList& rows, const Rows<Post>& page,
                                           SelectType selectType, MakeRow makeRow) {
  if (page.empty()) return false;
  // A newer page goes on from the run of the newest row; an older page is a run of its own until
  // it meets the rows that were first. Nothing of one merge is kept for the next: the rows tell it.
  std::string previous =
      selectType == SelectType::OLD_RANGE || rows.empty() ? "" : BbsAuthorOf(*rows.back());
  RowList added;
  for (auto post = page.rbegin(); post != page.rend(); ++post) {
    // Two answers of one bound, or a post that moved across a page's edge, hold it twice.
    if (!_heldIds.insert((*post)->id).second) continue;
    auto row = makeRow(*post);
    const std::string author = BbsAuthorOf(*row);
    ContinuesRun(*row) = !author.empty() && author == previous;
    previous = author;
    added.push_back(std::move(row));
  }
  if (added.empty()) return false;
  if (selectType == SelectType::OLD_RANGE) {
    rows.insert(rows.begin(), added.begin(), added.end());
    // The row that was first now follows the page's newest post, and may join its run; the rows
    // below it keep their neighbours.
    if (rows.size() > added.size()) {
      auto& joined = *rows[added.size()];
      const std::string author = BbsAuthorOf(joined);
      const bool continues = !author.empty() && author == BbsAuthorOf(*added.back());
      _isJoinedRowChanged = continues != ContinuesRun(joined);
      ContinuesRun(joined) = continues;
    }
  } else {
    rows.insert(rows.end(), added.begin(), added.end());
  }
  UpdateElapsedTime();
  return true;
}

template <BbsRowList RowList>
void GuildHomeBbsBaseController::RegroupRuns(RowList& rows) {
  std::string previous;
  for (const auto& row : rows) {
    const std::string author = BbsAuthorOf(*row);
    ContinuesRun(*row) = !author.empty() && author == previous;
    previous = author;
  }
}

template <class Request>
std::shared_ptr<Request> GuildHomeBbsBaseController::PageRequest(SelectType selectType) const {
  const auto request = std::make_shared<Request>();
  request->requestBody.selectType = static_cast<int>(selectType);
  request->requestBody.targetTime = selectType == SelectType::OLD_RANGE ? _oldestTime : _latestTime;
  return request;
}

template <BbsRowList RowList>
void GuildHomeBbsBaseController::ShowLoadingRow(RowList& rows, int loadingType) {
  auto loading = std::make_shared<typename RowList::value_type::element_type>();
  loading->cellType = loadingType;
  rows.insert(rows.begin(), std::move(loading));
  // The rows keep their cells, and the list goes to its start, where the loading row is.
  _scroller->PrependData(0);
  _scroller->SetOffset(0);
}

}  // namespace ostrel
