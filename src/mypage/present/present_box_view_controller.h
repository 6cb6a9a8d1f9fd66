// The present box: what the server holds for the player, to take one by one or all at once.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/reward_models.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class BaseRichText;
class BaseRichTextButton;
class ScrollRectView;
class SwitchingButton;
struct UserPresentReceiveResponseData;

class PresentBoxViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(PresentBoxViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] = "common/prefabs/views/presentbox/presentboxviewcontent_prefab";

  // Told the number of presents that are listed when the box closes, however it closes.
  void SetCallbackClosed(std::function<void(int)> callback) { _onClose = std::move(callback); }
  // Runs the close callback, once.
  void ReportClosed();
  // The number of presents that the list shows.
  int ListedCount() const { return static_cast<int>(_presentList.size()); }

 protected:
  Task<> OnCreate() override;

 private:
  void SetSortButton();
  void SetFilterButton();
  Task<> FetchAndUpdate();
  void UpdateList();
  Task<> OnSuccessReceive(std::shared_ptr<UserPresentReceiveResponseData> answer);
  Task<> Receive(std::string ids);
  Task<> ShowRankUps();

  void OnClickSort();
  Task<> OnClickFilter();
  void OnFilterDecided();
  Task<> OnClickHistory();
  void OnClickReceiveAll();
  void OnClickReceiveOne(std::string id);
  void OnClickClose();

  Ref<SwitchingButton> _buttonSort;
  Ref<SwitchingButton> _buttonFilter;
  Ref<ScrollRectView> _scrollRectView;
  Ref<Node> _nothingText;
  Ref<BaseRichTextButton> _receiveAllButton;
  Ref<BaseRichText> _textCount;

  Rows<UserPresentModel> _presentList;
  std::function<void(int)> _onClose;
};

}  // namespace ostrel
