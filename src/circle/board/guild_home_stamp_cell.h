// A stamp of the board's grid, which the player taps to send it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class Image;

struct GuildHomeStampCellData : GridViewItemData {
  // The stamp's id, as a post names it.
  std::string stampId;
  bool isSelect = false;
  std::function<void(int index, std::string stampId)> onSelect;
  std::function<void(std::string stampId)> onEnter;
};

class GuildHomeStampCell : public GridCell<GuildHomeStampCellData> {
  OSTREL_COMPONENT(GuildHomeStampCell, GridViewCell)

 public:
  using Data = GuildHomeStampCellData;

  // A first tap selects the stamp, a second one posts it.
  void OnClickStamp();

 private:
  void Show(const Data& data) override;
  Task<> LoadPictures(Data data) override;

  Ref<Image> _stampImage;
  Ref<Node> _selectedImage;
};

}  // namespace ostrel
