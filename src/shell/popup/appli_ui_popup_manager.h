// The one door through which popups open, and the ready-made ones. See docs/popups.md.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/singleton_component.h"
#include "engine/text/date_format.h"
#include "shell/popup/base_popup.h"
#include "shell/popup/item_detail.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class AppliPopupController;
class ConnectionErrorPopup;
class ExplainPopup;
class FilterPopup;
class MessagePopup;
class RewardListPopup;
class ScrollTextPopup;
class SimpleErrorPopup;
class StaminaRecoveryPopup;
class TipsPopup;
class WebViewPopup;
struct RewardListParam;

enum class ConnectionErrorType;
enum class SimpleErrorButtons { CLOSE = 1, CONFIRM, BOTH };

// Nothing is queued: a popup opens at once, over those already open. Each task ends when the
// opening animation has started.
class AppliUiPopupManager : public SingletonComponent<AppliUiPopupManager> {
  OSTREL_COMPONENT(AppliUiPopupManager, Component)

 public:
  using Callback = BasePopup::Callback;

  static Ref<AppliPopupController> controller();
  void SetController(Ref<AppliPopupController> controller) { _appliPopupController = controller; }

  template <class T>
  static Task<Ref<T>> Show(std::string filePath, std::function<void(T&)> beforeOpenCallback = {});
  // The two halves of Show. The first gives none when the template's popup is no T.
  template <class T>
  static Task<Ref<T>> InstantiatePopup(std::string assetBundleName) {
    co_return (co_await Instantiate(std::move(assetBundleName))).template As<T>();
  }
  static Task<> Open(Ref<BasePopup> popup);

  static void CloseAll();
  static void CloseTop();
  static bool HasOpen();

  // --- Messages ---
  static Task<Ref<MessagePopup>> ShowSimpleMessagePopup();
  static Task<Ref<MessagePopup>> ShowSimpleMessagePopup(std::string title, std::string message);
  static Task<Ref<MessagePopup>> ShowSimpleMessagePopup(
      std::string title, std::string message, bool isNegativeButton, bool isPositiveButton,
      std::string nagativeButtonName, std::string positiveButtonName,
      Callback onCancelCallback = {}, Callback onOkCallback = {});
  static Task<Ref<SimpleErrorPopup>> ShowSimpleErrorPopup(
      int titleId, int serverErrorCode, std::string addMessage = {}, Callback clickConfirm = {},
      Callback clickClose = {}, SimpleErrorButtons showButtonType = SimpleErrorButtons::CLOSE);
  static Task<Ref<ConnectionErrorPopup>> ShowErrorRetryPopup(ConnectionErrorType errorType,
                                                             bool ciritical);

  // --- Long texts ---
  static Task<Ref<ExplainPopup>> ShowExplainPopup(int id);
  static Task<Ref<ExplainPopup>> ShowExplainPopup(std::string title, std::string body);
  static Task<Ref<ScrollTextPopup>> ShowScrollTextPopup(std::string text);
  static Task<Ref<ScrollTextPopup>> ShowScrollTextPopup(std::string title, std::string text);
  static Task<> ShowTermsPopup();
  static Task<> ShowPolicyPopup();
  static Task<> ShowLawPopup();
  static Task<> ShowBbsTermsPopup();
  static Task<> ShowContractPopup(bool isDia, DateTime periodStartAt, DateTime periodEndAt);

  // --- Lists ---
  // Pass the last result as `initFilterInfo`; without one, nothing is filtered.
  static Task<Ref<FilterPopup>> ShowFilterPopup(std::vector<FilterCategory> categoryList,
                                                std::function<void(FilterInfo)> onClickPositive,
                                                std::optional<FilterInfo> initFilterInfo = {},
                                                std::string popupTitle = {});

  // --- Web pages ---
  static Task<Ref<WebViewPopup>> ShowWebViewPopup(std::string url);
  static Task<Ref<WebViewPopup>> ShowSupport();
  static Task<Ref<WebViewPopup>> ShowInquery();
  static std::string CreateCommonServiceUserParameter();

  // A forced showing leads the player through every page.
  static Task<Ref<TipsPopup>> ShowTipsPopup(int categoryId, bool isForceShow,
                                            Callback onCloseCallback = {});

  // None during a live.
  static Task<Ref<BasePopup>> ShowItemDetailPopup(ItemDetailData data);

  // --- The popups of features, which the application defines ---
  // Presents the cards among the rewards first. See widgets/popup/reward_list_popup.h.
  static Task<Ref<RewardListPopup>> ShowRewardListPopup(RewardListParam param,
                                                        Callback onClose = {});
  static Task<Ref<StaminaRecoveryPopup>> ShowStaminaRecoveryPopup(int initTabIndex);
  // Which story opens the content "TALK", "CIRCLE", …; none for a content without a row.
  static Task<Ref<BasePopup>> ShowReleaseContentConditionPopup(std::string transition);
  static Task<Ref<BasePopup>> ShowReleaseConditionPopup(std::string releaseConditions);
  // Offers to unlock something by spending the items that its conditions name.
  static Task<Ref<BasePopup>> ShowReleaseWithItemPopup(std::string releaseConditions,
                                                       std::string releaseTargetName,
                                                       Callback onClickOk);

 private:
  using Filling = std::function<void(BasePopup&)>;

  static Task<Ref<BasePopup>> Instantiate(std::string path);
  static Task<Ref<BasePopup>> ShowFilled(std::string path, Filling fill);

  Ref<AppliPopupController> _appliPopupController;
};

template <class T>
Task<Ref<T>> AppliUiPopupManager::Show(std::string filePath,
                                       std::function<void(T&)> beforeOpenCallback) {
  const Ref<BasePopup> popup = co_await ShowFilled(std::move(filePath), [&](BasePopup& made) {
    T& typed = dynamic_cast<T&>(made);
    if (beforeOpenCallback) beforeOpenCallback(typed);
  });
  co_return popup.As<T>();
}

// Opens the popup whose template is `T::kPrefab`. Any arguments go to its `Initialize`, which runs
// before it opens.
template <class T, class... Args>
Task<Ref<T>> ShowPopup(Args... args) {
  return AppliUiPopupManager::Show<T>(T::kPrefab, [... args = std::move(args)](T& popup) mutable {
    if constexpr (sizeof...(Args) > 0) popup.Initialize(std::move(args)...);
  });
}

// The same, but ends when the popup has closed: with true if that was by its positive action.
template <class T, class... Args>
Task<bool> RunPopup(Args... args) {
  const Ref<T> popup = co_await ShowPopup<T>(std::move(args)...);
  co_return co_await popup->Closed() == CloseType::POSITIVE;
}

// A message, and a question. Both end when the popup has closed.
Task<> Tell(std::string title, std::string message);
Task<bool> Confirm(std::string title, std::string message, std::string positiveButtonName = "OK");

}  // namespace ostrel
