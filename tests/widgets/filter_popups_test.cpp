/*
 * Opens the real popups, presses their items and confirms them, then checks what reaches the
 * caller. The fixture builds the popup manager and its controller once per test; All looks up
 * widgets inside the open popup, and Confirm presses its positive button. Results come back
 * through callbacks, so they can be read only after Confirm.
 */
#include "engine/scene/scene.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/card/card_list_switching_buttons_component.h"
#include "widgets/filter/filter_category_unit.h"
#include "widgets/filter/filter_popup.h"

namespace ostrel {
namespace {

using enum FilterCategory;
using testing::ElementsAre;

class FilterPopups : public WidgetTest {
 protected:
  FilterPopups() {
    const Ref<Node> shell = BuildWidgets(
        "<global-camera/><main-camera/><appli-tooltip-manager/><appli-ui-popup-manager/"
        "><appli-popup-controller/>",
        {});
    // The manager is reached through its static instance, which exists only once the widgets above
    // are built, so this has to come after BuildWidgets.
    AppliUiPopupManager::instance->SetController(
        shell->GetComponentInChildren<AppliPopupController>());
  }

  // Of the open popup.
  template <class T>
  std::vector<Ref<T>> All() {
    // Gives the popup a second to open before it is searched by its tag. Without an open popup
    // there is nothing to search.
    StepSeconds(1);
    return Scene::FindWithTag(RootPopup::kTag)->GetComponentsInChildren<T>();
  }

  void Confirm() {
    All<RootPopup>().at(0)->OnClickPositive();
    StepSeconds(1);
  }

  // OnClick does not flip the item by itself here, so the new state is set first and then
  // announced.
  static void Press(const Ref<FilterItemUnit>& item) {
    item->SetOnOff(!item->IsOn());
    item->OnClick();
  }
};

TEST_F(FilterPopups, OnlyACheckBoxThatIsOffCountsAsFiltering) {
  FilterInfo result{{{ATTRIBUTE_RADIO, {2, 3}}}};
  // The same variable is the starting selection and the target of the callback, so the second
  // opening continues from what the first one confirmed.
  const auto open = [&] {
    Await(AppliUiPopupManager::ShowFilterPopup(
        {ATTRIBUTE_RADIO, PLAY_STATUS, MAIN_MEMBER_OTHER}, [&](FilterInfo info) { result = info; },
        result));
  };
  open();
  // Switches off attribute 3 and leaves 2. A narrowed radio group does not count as filtering, as
  // IsFiltered shows below.
  Press(All<FilterItemUnit>().at(2));
  Confirm();
  EXPECT_THAT(result.GetSelectedIdList(ATTRIBUTE_RADIO), ElementsAre(2));
  EXPECT_EQ(result.GetSelectedIdList(MAIN_MEMBER_OTHER).back(), 0);
  // This category was not among the three in the popup, and its list is still not empty but holds
  // 0.
  EXPECT_THAT(result.GetSelectedIdList(STORY_MEMBER), ElementsAre(0));
  EXPECT_FALSE(result.IsFiltered());

  open();
  // The reset leaves the radio group at 2; the press after it narrows the play status, and that
  // alone makes the result count as filtered.
  for (const auto& block : All<FilterCategoryUnit>()) block->OnClickResetAllButton();
  Press(All<FilterItemUnit>().at(6));
  Confirm();
  EXPECT_THAT(result.GetSelectedIdList(ATTRIBUTE_RADIO), ElementsAre(2));
  EXPECT_THAT(result.GetSelectedIdList(PLAY_STATUS), ElementsAre(2));
  EXPECT_TRUE(result.IsFiltered());
}

TEST_F(FilterPopups, TheButtonsOfACardListShowWhatTheirPopupsConfirm) {
  const auto buttons = Make<CardListSwitchingButtonsComponent>("<card-list-buttons/>");
  int changes = 0;
  buttons->Initialize({}, {}, AppliEnum::OrderBy::DESC, AppliEnum::CardDisplayParamType::TYPE_5,
                      [&] { ++changes; });

  buttons->OnClickSort();
  All<BaseToggleButton>().at(3)->OnClick();
  Confirm();
  buttons->OnClickFilter();
  // The filter starts out empty, which the popup shows as everything on. Switching off the first
  // toggle therefore leaves 2, 3 and 4.
  All<BaseToggleButton>().at(0)->OnClick();
  Confirm();
  buttons->OnClickOrder();
  // Type 5 is followed by type 1, so the display type goes round.
  buttons->OnClickChange();

  // One change for each of sort, filter, order and display type; opening a popup reports nothing
  // by itself.
  EXPECT_EQ(changes, 4);
  EXPECT_THAT(buttons->filterInfo()->selectRarities, ElementsAre(2, 3, 4));
  EXPECT_EQ(buttons->displayParamType(), AppliEnum::CardDisplayParamType::TYPE_1);
  EXPECT_THAT(TextsOf(buttons), ElementsAre(testing::_, "ON", "レベル", "昇順"));
}

}  // namespace
}  // namespace ostrel
