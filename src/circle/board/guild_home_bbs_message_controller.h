// The message tab of the circle's board: the members' words and stamps and the circle's own notes,
// oldest at the top, newest at the bottom. It pages back when pulled at its top and forward when
// pulled at its bottom, renews the ages every minute, and deletes the posts that the player marks.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "circle/board/guild_home_bbs_base_controller.h"
#include "circle/board/guild_home_bbs_message_cell.h"
#include "engine/core/asset.h"
#include "engine/ui/recycling_list.h"

namespace ostrel::AppliEnum {
enum class GuildBbsMessageCellType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class Template;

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
  // Who may delete which posts, and the footers of the mode that the tab opens in.
  void SetFooters(bool isDeleteMode) override;
  void InsertLoadingRow() override;
  void RemoveLoadingRow() override;
  // The template that draws a row, or none for a kind that the tab does not know.
  const AssetPtr<Template>* TemplateOf(const GuildHomeBbsCellViewData& row) const;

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

  // The page that the last request brought, newest first.
  Rows<GuildBbsModel> _guildBbsMessages;
  // A deque, since every older page and every loading row goes in at the front of thousands.
  std::deque<GuildHomeBbsCellViewDataPtr> _bbsCellViewData;
  bool _isDeleteMode = false;
  bool _isDeletepost = false;
  int _deleteCount = 0;
};

}  // namespace ostrel
