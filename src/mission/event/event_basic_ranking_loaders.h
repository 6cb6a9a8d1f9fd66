// Where each tab of an event's ranking gets its rows. A loader fetches them once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/api/models/event_models.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace ostrel {

struct EventBasicRankingGetPost;

struct EventBasicRankingRankUnitData {
  int rank = 0;
  int point = 0;
  UserModel userModel;
};

class BaseEventBasicRankingLoader : public Object {
 public:
  using Row = EventBasicRankingRankUnitData;

  explicit BaseEventBasicRankingLoader(int eventId) : eventId(eventId) {}

  virtual Task<std::vector<Row>> GetInitialItemDataList(CancellationToken cancel) = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetNoItemText() const = 0;
  // What the list says without rows: why they could not be read, or that there are none.
  std::string GetEmptyText() const { return refusal.empty() ? GetNoItemText() : refusal; }
  // The row that the list shows first.
  virtual int GetInitIndex() const = 0;

  Task<> LoadInitialItemDataList(CancellationToken cancel);
  static std::vector<Row> RankingUserModelListToUnitDataList(
      const Rows<EventBasicRankingUserModel>& list);

  int eventId = 0;
  std::vector<Row> itemDataList;
  bool initialized = false;
  // Set when the server refused the rows in silence: a list that was never read is not empty.
  std::string refusal;

 protected:
  // The rows of the answer, sorted by rank; none, with `refusal` set, when the server refused.
  Task<std::vector<Row>> GetRanking(EventBasicRankingGetPost body);
};

using RankingLoaderPtr = std::shared_ptr<BaseEventBasicRankingLoader>;

// A fixed tab of the player's own user, for trying the list out.
class TestRankingLoader : public BaseEventBasicRankingLoader {
 public:
  using BaseEventBasicRankingLoader::BaseEventBasicRankingLoader;

  Task<std::vector<Row>> GetInitialItemDataList(CancellationToken cancel) override;
  std::string GetName() const override { return "テスト"; }
  std::string GetNoItemText() const override { return "リスト要素なし"; }
  int GetInitIndex() const override { return static_cast<int>(itemDataList.size()) / 2; }
};

// Those around the player.
class EventBasicSelfRankingLoader : public BaseEventBasicRankingLoader {
 public:
  using BaseEventBasicRankingLoader::BaseEventBasicRankingLoader;

  Task<std::vector<Row>> GetInitialItemDataList(CancellationToken cancel) override;
  std::string GetName() const override { return "自分"; }
  std::string GetNoItemText() const override;
  int GetInitIndex() const override;
};

// The player's circle. There is no request for it, so it has no rows.
class EventBasicGuildRankingLoader : public BaseEventBasicRankingLoader {
 public:
  using BaseEventBasicRankingLoader::BaseEventBasicRankingLoader;

  Task<std::vector<Row>> GetInitialItemDataList(CancellationToken cancel) override;
  std::string GetName() const override { return "サークル"; }
  std::string GetNoItemText() const override;
  int GetInitIndex() const override { return 0; }
};

// The ranks from one border of the ranking rewards on.
class EventBasicBorderRankingLoader : public BaseEventBasicRankingLoader {
 public:
  static constexpr int kSpan = 200;

  EventBasicBorderRankingLoader(int eventId, int from)
      : BaseEventBasicRankingLoader(eventId), from(from) {}

  Task<std::vector<Row>> GetInitialItemDataList(CancellationToken cancel) override;
  std::string GetName() const override;
  std::string GetNoItemText() const override { return ""; }
  int GetInitIndex() const override;

  int from = 0;
};

// The tabs of an event's ranking page, in their order. The test tab comes first, and only when
// asked for: its rows rank the player 1 to 21 with no points.
std::vector<RankingLoaderPtr> MakeRankingLoaders(int eventId, bool withTestTab);

}  // namespace ostrel
