// What the board's writing needs besides the text: the grid of the player's stamps, and the terms
// of the board, which the player agrees to before the first post of each version.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "widgets/popup/scroll_text_popup.h"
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

class GuildHomeStampList : public Component {
  OSTREL_COMPONENT(GuildHomeStampList, Component)

 public:
  // `onSelect` hears of the selected stamp's index, -1 for none; `onSuccess` runs after a post.
  void Initialize(std::function<void(int)> onSelect, std::function<void()> onSuccess);
  void SetStampList();
  void OnSelectStamp(int index, std::string stampName);
  Task<> OnEnterStamp(std::string stampName);
  // Posts the selected stamp.
  Task<> OnClickEnter();
  void OnClickOutTouchButton();

  int SelectedIndex() const { return _nowIndex; }
  const std::string& SelectedStamp() const { return _nowStampName; }
  Ref<GridView> Grid() const { return _gridView; }

 private:
  Ref<GridView> _gridView;
  int _nowIndex = -1;
  std::string _nowStampName;
  std::function<void(int)> _onSelect;
  std::function<void()> _onSuccess;
  bool _isSending = false;
};

// The board's terms. The window's buttons close it: OK agrees to the version that the table holds
// now, and any other close declines.
class TermsOfBbsPopup : public ScrollTextPopup {
  OSTREL_COMPONENT(TermsOfBbsPopup, ScrollTextPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/guild/home/popup/termsofbbspopup_prefab";

  void Initialize(Callback confirmed, Callback canceled);
  // The terms alone, in a popup of their own over this one.
  Task<> OnClickTerms();

 protected:
  Task<> OnClose(CloseType closeType) override;

 private:
  Callback _callBackConfirmed;
  Callback _callBackCanceled;
};

}  // namespace ostrel
