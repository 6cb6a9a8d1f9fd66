#include "app/error/lost_player.h"

#include "account/user/account_reset.h"
#include "data/saves/local_save_user.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "service/user/local_save_error.h"
#include "shell/page/shell_destinations.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/popup/simple_error_popup.h"

namespace ostrel::LostPlayer {
namespace {

constexpr char kTitle[] = "プレイヤーが見つかりません";
constexpr char kMessage[] =
    "この端末のプレイヤー{0}の<br>データが、サーバーにありません。<br>"
    "アカウントが削除されたか、<br>サーバーのデータが失われています。";
constexpr char kTakenOverTitle[] = "データ引き継ぎ済み";
constexpr char kTakenOverMessage[] =
    "この端末のプレイヤー{0}の<br>データは、別の端末に引き継がれました。<br>"
    "この端末では、このプレイヤーでは<br>プレイできません。";
constexpr char kStartOverMessage[] =
    "この端末のプレイヤーのデータを消去して、<br>新しいプレイヤーとしてはじめます。<br>"
    "よろしいですか？";

// The id that the title shows, so that the player knows which account is meant.
std::string ShownId() {
  try {
    const std::string& viewId = LocalSaveUser::Instance().viewId;
    return IsBlank(viewId) ? std::string() : Format("（ID:{0}）", viewId);
  } catch (const LocalSaveError&) {
    return {};
  }
}

// Both popups are error popups: they stand above a page that is still coming in, whose request
// they answer.
Task<Ref<SimpleErrorPopup>> ShowChoice(std::string title, std::string message, std::string negative,
                                       std::string positive,
                                       AppliUiPopupManager::Callback onPositive) {
  const auto popup = co_await ShowPopup<SimpleErrorPopup>();
  popup->SetTitleMessage(std::move(title), std::move(message));
  popup->SetButtonType(SimpleErrorButtons::BOTH);
  popup->SetPopupButtonName(std::move(negative), std::move(positive));
  // Closed without a choice, it would leave the player where every request is refused.
  popup->GetRootPopup()->SetCloseIcon(false);
  popup->callBackClose = [] { ReturnToTitle(); };
  popup->callBackConfirm = std::move(onPositive);
  co_return popup;
}

// The device forgets only what the server no longer knows; a title of its own then prepares
// again, and its tap registers a new player.
void StartOver() {
  ShowChoice("確認", kStartOverMessage, "キャンセル", "消去する", [] {
    AccountReset::ResetLocalAccount();
    ReturnToTitle();
  });
}

}  // namespace

Task<Ref<BasePopup>> ShowLostPlayerPopup() {
  co_return co_await ShowChoice(kTitle, Format(kMessage, ShownId()), "タイトルへ", "はじめから",
                                [] { StartOver(); });
}

Task<Ref<BasePopup>> ShowTakenOverPopup() {
  co_return co_await ShowChoice(kTakenOverTitle, Format(kTakenOverMessage, ShownId()), "タイトルへ",
                                "はじめから", [] { StartOver(); });
}

}  // namespace ostrel::LostPlayer
