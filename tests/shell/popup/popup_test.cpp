/*
 * Opens popups through AppliUiPopupManager and checks what the player and the caller get: which
 * hooks run, which popup is on top and blurs, when a closing is over, and what the ready-made
 * popups say. ProbePopup writes its hooks into a log, and the fixture waits for an opening and
 * then settles, so that taps meet a popup at rest. Closing takes frames as well, so the tests step
 * or settle before they look at its result.
 */
#include "tests/fixtures/popup_test.h"

#include "data/common/appli_date_time_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/web_view.h"
#include "service/core/build_settings.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "widgets/popup/message_popup.h"
#include "widgets/popup/scroll_text_popup.h"
#include "widgets/popup/simple_error_popup.h"
#include "widgets/popup/tips_popup.h"
#include "widgets/popup/web_view_popup.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Popups = AppliUiPopupManager;

// A point beside the popup's content. A tap here closes an ordinary popup, unless
// _isSpaceClickClose is off or it is an error popup.
constexpr Vec2 kOutside{8, 360};

// Notes its hooks, and is created when the test says so.
class ProbePopup : public BasePopup {
 public:
  using BasePopup::_autoClose;
  using BasePopup::_isErrorPopup;
  using BasePopup::_isNegativeClose;
  using BasePopup::_isSpaceClickClose;

  // Shared, so that a test can still read it when the popup has been closed and destroyed.
  std::shared_ptr<std::string> log = std::make_shared<std::string>();
  // Left as it is, it lets OnCreate end at once; a test puts in a pending or failed task to hold
  // up or break the opening.
  Task<> creation;

 private:
  Task<> Note(const char* hook) {
    *log += hook;
    return {};
  }
  Task<> OnCreate() override { return creation; }
  // Every type but POSITIVE is noted as CANCEL. No space follows, since this is the last hook of a
  // closing.
  Task<> OnClose(CloseType type) override {
    return Note(type == CloseType::POSITIVE ? "POSITIVE" : "CANCEL");
  }
  Task<> OnClickPositive() override { return Note("positive "); }
  Task<> OnClickPositiveDisabled() override { return Note("disabled "); }
  Task<> OnClickNegative() override { return Note("negative "); }
  Task<> OnClickClose() override { return Note("close "); }
};

class Popup : public PopupTest {
 protected:
  static Ref<ProbePopup> MakeProbe() {
    const auto probe = Node::Create("probe")->AddComponent<ProbePopup>();
    probe->SetButtonType(true, true);
    return probe;
  }
  // The default argument is evaluated at each call, so Open() without one opens a new probe every
  // time.
  Ref<ProbePopup> Open(const Ref<ProbePopup>& probe = MakeProbe()) {
    Await(Popups::Open(probe));
    Settle();
    return probe;
  }
  template <class T>
  Ref<T> Opened(Task<Ref<T>> showing) {
    const Ref<T> popup = Await(showing);
    Settle();
    return popup;
  }
  static Ref<RootPopup> Top() { return Popups::controller()->GetTopPopupRoot(); }
  static int OrderOf(const Ref<BasePopup>& popup) {
    return popup->GetRootPopup()->GetComponent<Canvas>()->SortOrder();
  }
  static bool Blurs(const Ref<BasePopup>& popup) {
    return popup->GetRootPopup()->GetNode().Find("imageFilter")->ActiveSelf();
  }
};

TEST_F(Popup, ControlsCallTheHooksAndCloseAsTheSettingsSay) {
  const struct {
    // An empty name stands for a tap outside the popup.
    std::string control;
    void (*setUp)(ProbePopup&);
    // The hooks in the order they ran. The negative button goes on through the close hook,
    // "negative close CANCEL", and stops after "negative " when _isNegativeClose is off; the close
    // icon does not heed that setting.
    std::string log;
  } cases[] = {
      {"positiveButton", [](ProbePopup&) {}, "positive POSITIVE"},
      {"positiveButton", [](ProbePopup& p) { p._autoClose = false; }, "positive "},
      {"positiveButton", [](ProbePopup& p) { p.SetPositiveButtonEnable(false); }, "disabled "},
      {"nagativeButton", [](ProbePopup&) {}, "negative close CANCEL"},
      {"nagativeButton", [](ProbePopup& p) { p._isNegativeClose = false; }, "negative "},
      {"closeIcon", [](ProbePopup& p) { p._isNegativeClose = false; }, "close CANCEL"},
      {"content", [](ProbePopup&) {}, ""},
      {"footer", [](ProbePopup&) {}, ""},
      {"", [](ProbePopup&) {}, "close CANCEL"},
      {"", [](ProbePopup& p) { p._isSpaceClickClose = false; }, ""},
      {"", [](ProbePopup& p) { p._isErrorPopup = true; }, ""},
  };
  for (const auto& [control, setUp, expected] : cases) {
    const auto probe = MakeProbe();
    const auto log = probe->log;
    setUp(*probe);
    Open(probe);
    control.empty() ? Tap(kOutside) : Tap(Top(), control);
    Settle();
    EXPECT_EQ(*log, expected) << control;
    // Some cases leave their popup open, and it must be gone before the next case taps what is on
    // top.
    Popups::CloseAll();
    Settle();
  }
}

TEST_F(Popup, StacksWithErrorsAboveAndOnlyTheTopBlurs) {
  const auto first = Open();
  const auto second = Open();
  EXPECT_EQ(OrderOf(second), OrderOf(first) + 1);
  EXPECT_FALSE(Blurs(first));
  EXPECT_TRUE(Blurs(second));

  const auto error = Opened(Popups::ShowSimpleErrorPopup(MessageId::kServerErrorTitle, 1));
  // Ordinary popups go up by one from the first, but an error jumps to first + 200, which leaves
  // room for ordinary ones below it.
  EXPECT_EQ(OrderOf(error), OrderOf(first) + 200);
  Popups::CloseTop();
  Settle();
  // A Ref turns false when its object is destroyed, so this tells a closed popup from a hidden
  // one.
  EXPECT_FALSE(error);
  EXPECT_TRUE(Blurs(second));

  // An inactive popup stays open but is passed over when the top one is looked for. Once active
  // again it is on top, and the tap outside closes it and not the first.
  second->SetActive(false);
  EXPECT_EQ(Top(), first->GetRootPopup());
  second->SetActive(true);
  Tap(kOutside);
  Settle();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Blurs(first));
}

TEST_F(Popup, ATooltipTakesTheBlurOverUntilItIsTapped) {
  const auto popup = Open();
  Await(AppliTooltipManager::instance->ShowInfoTooltip("題", "説明"));
  EXPECT_FALSE(Blurs(popup));
  Settle();
  // One tap may take away the tooltip alone: the popup beneath has to stay open and get its blur
  // back.
  Tap(kOutside);
  Settle();
  EXPECT_FALSE(AppliTooltipManager::instance->HasToolTip());
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Blurs(popup));
}

TEST_F(Popup, ClosesOnceAndIsStillListedWhileItsWaitersResume) {
  const auto popup = Open();
  const auto log = popup->log;
  const Task<CloseType> closed = popup->Closed();
  popup->Close(true);
  Step(2);
  // The closing is under way but not over. None of these three calls may run a hook or turn the
  // POSITIVE result into another.
  Top()->OnClickPositive();
  Top()->OnClickCloseIcon();
  Popups::CloseAll();
  EXPECT_EQ(Await(closed), CloseType::POSITIVE);
  // The waiter resumes before the popup leaves the list, so it is counted here and gone one frame
  // later. Settling in between would hide that order.
  EXPECT_EQ(Popups::controller()->popupList.Count(), 1);
  Step();
  EXPECT_FALSE(Popups::HasOpen());
  EXPECT_EQ(*log, "POSITIVE");
}

TEST_F(Popup, OneThatIsClosedWhileBeingCreatedNeverOpens) {
  const CompletionSource<> created;
  const auto probe = MakeProbe();
  probe->creation = created.GetTask();
  const Task<> opening = Popups::Open(probe);
  // HasOpen counts a popup that is still being created, while the search for the top one does not
  // find it yet.
  StepUntil([&] { return Popups::HasOpen(); });
  EXPECT_FALSE(Top());
  Popups::CloseAll();
  Settle();
  // The creation ends only after the popup was closed, so whoever waits for the opening gets
  // Cancelled and no window comes up.
  created.SetResult();
  EXPECT_THROW(Await(opening), Cancelled);
  EXPECT_EQ(Popups::controller()->popupList.Count(), 0);
}

TEST_F(Popup, AFailureLeavesNoWindowAndNoIndicator) {
  const CompletionSource<> created;
  created.SetError(std::make_exception_ptr(std::runtime_error("broken")));
  const auto probe = MakeProbe();
  probe->creation = created.GetTask();
  // Three ways to fail: OnCreate ends in an error, the prefab holds a popup of another type than
  // the one asked for, and the path leads to no prefab.
  EXPECT_THROW(Await(Popups::Open(probe)), std::runtime_error);
  EXPECT_THROW(Await(Popups::Show<TipsPopup>(MessagePopup::kPrefab)), std::bad_cast);
  EXPECT_THROW(Await(Popups::Show<BasePopup>("common/prefabs/popup/none")), std::runtime_error);
  Settle();
  EXPECT_FALSE(Popups::HasOpen());
  EXPECT_FALSE(AppliIndicatorManager::IsShow());
}

TEST_F(Popup, ConfirmIsTrueOnlyForThePositiveButton) {
  for (const std::string_view control : {"positiveButton", "nagativeButton", "closeIcon"}) {
    const Task<bool> answer = Confirm("削除", "よろしいですか？", "削除する");
    // Confirm hands back its task before the popup is up, so there is nothing to tap until a top
    // popup appears.
    StepUntil([] { return static_cast<bool>(Top()); });
    Settle();
    EXPECT_THAT(TextsOf(Top()), ElementsAre("削除", "よろしいですか？", "キャンセル", "削除する"));
    Tap(Top(), control);
    EXPECT_EQ(Await(answer), control == "positiveButton");
    Settle();
  }
}

TEST_F(Popup, AnErrorMessageFollowsTheResultCode) {
  // The session message belongs to the codes from 500000 to 599999; the cases stand on both ends
  // and one step outside each.
  for (const auto& [code, message] : {std::pair(499999, MessageId::kGeneralError),
                                      {500000, MessageId::kSessionError},
                                      {599999, MessageId::kSessionError},
                                      {600000, MessageId::kGeneralError}}) {
    const auto popup = Await(Popups::ShowSimpleErrorPopup(0, code, "補足"));
    EXPECT_THAT(TextsOf(popup),
                ElementsAre(MessageClientMasterAccessor::GetMessage(message) + "\n補足"));
  }
}

TEST_F(Popup, AScrollTextIsCutAtItsPictures) {
  // Cut at every [:img], this gives "一", the path, an empty piece and "\n\n二". The path becomes
  // the picture, the empty piece shows no text, and the last piece loses one of its two line
  // breaks.
  const auto popup =
      Opened(Popups::ShowScrollTextPopup("一[:img]textures/tips/deck_1.png[:img][:img]\n\n二"));
  EXPECT_THAT(TextsOf(popup), ElementsAre("一", "\n二"));
  const auto picture = popup->GetNode().GetComponentInChildren<Image>();
  // The sprite arrives later than the popup, and the size around it is read one frame after that.
  StepUntil([&] { return picture->GetSprite() != nullptr; });
  Step();
  EXPECT_GT(picture->GetNode().Parent()->Size().y, picture->NativeSize().y);
}

TEST_F(Popup, AContractShowsItsPeriodUpToAYearAhead) {
  const DateTime now = ServerData::Now();
  const auto periodUntil = [&](DateTime end) {
    Await(Popups::ShowContractPopup(true, now, end));
    Settle();
    // The popups of earlier calls stay open below, so the newest is read from the top; the period
    // is its last text.
    return TextsOf(Top()->GetBasePopup()).back();
  };
  // An end no later than the start counts as no end, and so does one too far ahead: 367 days show
  // "なし", 365 days still show the date.
  EXPECT_THAT(periodUntil(now), EndsWith("<br>なし"));
  EXPECT_THAT(periodUntil(now + std::chrono::days(367)), EndsWith("<br>なし"));
  const DateTime end = now + std::chrono::days(365);
  EXPECT_THAT(periodUntil(end),
              EndsWith(" ～ " + AppliDateTimeUtil::DateTimeTostring(end, "yyyy/MM/dd HH:mm")));
}

TEST_F(Popup, APlayersNameCannotChangeTheSupportQuery) {
  BuildSettings settings = BuildSettings::Current();
  settings.supportUrl = "https://support.example";
  settings.supportServiceCode = "abc";
  BuildSettings::Use(settings);
  EXPECT_THAT(Popups::CreateCommonServiceUserParameter(), HasSubstr("&userAppId=()&userName=&"));

  ServerData::userInfo->Update(
      {.playerId = "p", .viewId = "7", .firstName = "#星", .lastName = "&a=%41"});
  const auto popup = Opened(Popups::ShowInquery());
  // The last name comes first, so the name is "&a=%41#星". Escaped, its "&" and "#" can start no
  // parameter or fragment, and its "%" becomes "%25", so that "%41" is not read as a letter.
  EXPECT_THAT(popup->GetNode().GetComponentInChildren<WebView>()->Url(),
              testing::StartsWith("https://support.example/faq/contact.html?code=abc&userAppId=7(p)"
                                  "&userName=%26a%3D%2541%23%E6%98%9F&device="));
}

TEST_F(Popup, ForcedTipsLeadThroughEveryPage) {
  constexpr int kThreePages = 1;
  const auto closings = std::make_shared<int>();
  const auto tips = Opened(Popups::ShowTipsPopup(kThreePages, true, [closings] { ++*closings; }));
  // The same button leads on from the first two pages and closes the popup on the third, which is
  // when the callback runs, once.
  for (const char* label : {"次へ", "次へ", "閉じる"}) {
    ASSERT_THAT(TextsOf(tips), Contains(label));
    Tap(tips, "button");
    Settle();
  }
  EXPECT_FALSE(tips);
  EXPECT_EQ(*closings, 1);

  // Without force, closing is offered from the first page on, and the same holds for 9999 even
  // when forced.
  EXPECT_THAT(TextsOf(Opened(Popups::ShowTipsPopup(kThreePages, false))), Contains("閉じる"));
  EXPECT_THAT(TextsOf(Opened(Popups::ShowTipsPopup(9999, true))), Contains("閉じる"));
}

}  // namespace
}  // namespace ostrel
