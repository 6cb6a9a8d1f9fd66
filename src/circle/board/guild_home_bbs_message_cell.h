// A row of the board's message tab, and the cell that draws it.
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

namespace ostrel {

class BaseRichText;
class CardUnit;
class Image;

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
// A member's words or stamp, as against a note of the circle or the loading row.
bool IsMemberRow(const GuildHomeBbsCellViewData& row);
// The name that the writer of a post goes by.
std::string NickNameOf(const GuildBbsModel& post);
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

}  // namespace ostrel
