// The message tab of the circle's board: the members' words and stamps and the circle's own notes,
// oldest at the top, newest at the bottom. It pages back when pulled at its top and forward when
// pulled at its bottom, renews the ages every minute, and deletes the posts that the player marks.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "data/rules/user_util.h"
#include "engine/core/asset.h"
#include "engine/text/date_format.h"
#include "engine/ui/recycling_list.h"

namespace ostrel::AppliEnum {
enum class GuildBbsMessageCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BaseRichText;
class CardUnit;
class Image;
class Template;

// One row of the tab; the cells that take turns to draw it read everything from here.
struct GuildHomeBbsCellViewData {
  // None for the loading row.
  Row<GuildBbsModel> guildBbsMessage;
  std::string systemMessage;
  std::string elapsedTime;
  // The row above is by the same member: no name and no icon.
  bool isNoIcon = false;
  bool isLeave = false;
  bool isDeleteMode = false;
  bool isDelete = false;
  bool isUpdateTime = false;
  DateTime nowTime{};
  BbsAge age;
  int cellType = 0;
  std::function<void(bool isDelete, std::function<void()> callback)> CheckDelete;
};

using GuildHomeBbsCellViewDataPtr = std::shared_ptr<GuildHomeBbsCellViewData>;

std::string BbsPostId(const GuildHomeBbsCellViewData& row);
std::string BbsAuthorOf(const GuildHomeBbsCellViewData& row);
inline bool& ContinuesRun(GuildHomeBbsCellViewData& row) {
  return row.isNoIcon;
}

class GuildHomeBbsMessageCell : public ScrollCell {
  OSTREL_COMPONENT(GuildHomeBbsMessageCell, ScrollCell)

 public:
  // The picture of a stamp post, or none when its text names no stamp: the post comes from
  // another player, and only a decimal id leads to a picture.
  static std::string StampName(const std::string& message);

  void SetData(GuildHomeBbsCellViewDataPtr data);
  void RefreshCellView() override;
  void UpdateElapsedTime();
  void UpdateMessageInfo();
  void SetSystemMessage();
  void SetStamp();
  void SetMessage();
  void SetDeleteCheck();
  void OnClickDeleteCheck();

  const GuildHomeBbsCellViewDataPtr& Data() const { return _data; }
  // The face of a poster that this cell shows, or has begun to load.
  bool ShowsFace(const UserUtil::ProfileCard& card) const { return _shownCard == card; }
  // The face that the row's poster chose, shown by the rows with name and icon.
  static UserUtil::ProfileCard FaceOf(const GuildBbsModel& post);

 private:
  void SetPoster();

  OptionalRef<CardUnit> _userIcon;
  OptionalRef<Node> _emptyIcon;
  OptionalRef<BaseRichText> _userName;
  OptionalRef<Node> _leaveText;
  OptionalRef<BaseRichText> _message;
  OptionalRef<Image> _stampImage;
  OptionalRef<BaseRichText> _systemMessage;
  OptionalRef<Node> _deleteButton;
  OptionalRef<Node> _deleteSelected;
  OptionalRef<BaseRichText> _elapsedTime;
  GuildHomeBbsCellViewDataPtr _data;
  CancellationSource _stampLoad;
  std::optional<UserUtil::ProfileCard> _shownCard;
};

class GuildHomeBbsMessageController : public GuildHomeBbsBaseController {
  OSTREL_COMPONENT(GuildHomeBbsMessageController, GuildHomeBbsBaseController)

 public:
  using CellType = AppliEnum::GuildBbsMessageCellType;

  static constexpr int MaxDeleteCount = 1000;
  static constexpr char MaxDeleteMessage[] = "これ以上選択できません";
  static constexpr char BbsDeleteMessage[] = "投稿を削除しました";

  void OnClickDelete(SwitchingMessage switchingMessage) override;
  void OnSuccessStamp(SwitchingMessage switchingMessage) override;
  void OnSuccessEnter(SwitchingMessage switchingMessage) override;

  Task<> UpdateBbsMessages(SelectType selectType, bool isScrollTop) override;
  void SetBbsData(SelectType selectType, bool isScrollTop);
  bool SetBbsMessages(SelectType selectType);
  void SetDeleteMode(bool isDeleteMode);
  void CheckDelete(bool isDelete, std::function<void()> callback);
  void OnClickDeleteCancel();
  Task<> OnClickDeleteExec();
  void OnSuccessDelete(std::vector<std::string> deleteIds);

  int GetNumberOfCells(RecyclingList& scroller) override;
  float GetCellViewSize(RecyclingList& scroller, int dataIndex) override;
  Ref<ScrollCell> GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) override;

  const std::deque<GuildHomeBbsCellViewDataPtr>& CellRows() const { return _bbsCellViewData; }
  std::int64_t LatestTime() const { return _latestTime; }
  std::int64_t OldestTime() const { return _oldestTime; }
  bool IsDeleteMode() const { return _isDeleteMode; }
  int DeleteCount() const { return _deleteCount; }

 private:
  void MeasureCells() override;
  // Who may delete which posts, and the footers of the mode that the tab opens in.
  void SetFooters(bool isDeleteMode) override;
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  struct CellTemplate {
    const AssetPtr<Template>* prefab;
    float height;
  };
  CellTemplate TemplateOf(const GuildHomeBbsCellViewData& row) const;

  AssetPtr<Template> _messageOtherCellPrefab;
  AssetPtr<Template> _messageOtherNoIconCellPrefab;
  AssetPtr<Template> _messageSelfCellPrefab;
  AssetPtr<Template> _messageSelfNoIconCellPrefab;
  AssetPtr<Template> _stampOtherCellPrefab;
  AssetPtr<Template> _stampOtherNoIconCellPrefab;
  AssetPtr<Template> _stampSelfCellPrefab;
  AssetPtr<Template> _stampSelfNoIconCellPrefab;
  AssetPtr<Template> _systemRoleCellPrefab;
  AssetPtr<Template> _loadingCellPrefab;

  float _messageOtherCellHeight = 0;
  float _messageOtherNoIconCellHeight = 0;
  float _messageSelfCellHeight = 0;
  float _messageSelfNoIconCellHeight = 0;
  float _stampOtherCellHeight = 0;
  float _stampOtherNoIconCellHeight = 0;
  float _stampSelfCellHeight = 0;
  float _stampSelfNoIconCellHeight = 0;
  float _systemRoleCellHeight = 0;
  float _loadingCellHeight = 0;

  // The page that the last request brought, newest first.
  Rows<GuildBbsModel> _guildBbsMessages;
  // A deque, since every older page and every loading row goes in at the front of thousands.
  std::deque<GuildHomeBbsCellViewDataPtr> _bbsCellViewData;
  bool _isDeleteMode = false;
  bool _isDeletepost = false;
  int _deleteCount = 0;
};

}  // namespace ostrel
