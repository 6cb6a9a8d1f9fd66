/*
 * Binds the background type, the MV switch and the brightness to the shared LiveSettingData, so
 * that each change lands there at once, and opens an explanation popup for the id that it is
 * given.
 */
#include "mypage/settings/tab_content_background.h"

#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_toggle_group.h"
#include "widgets/button/on_off_button.h"
#include "widgets/number/selection_input_number_unit.h"

namespace ostrel::InGameSettingTabContant {

OSTREL_REGISTER(TabContentBackground, _bgTypeToggleGroup, _mvOnOffButton, _brightInputUnit,
                OnClickHelpIcon);

void TabContentBackground::Initialize(std::shared_ptr<LiveSettingData> data) {
  // Copied and not moved, since the lines below still read through the pointer.
  TabContentBase::Initialize(data);
  Edit(*_bgTypeToggleGroup, data->bgType);
  Edit(*_mvOnOffButton, data->isPrioritizeMV);
  Edit(*_brightInputUnit, data->bgBrightness);
}

void TabContentBackground::OnClickHelpIcon(int id) {
  AppliUiPopupManager::ShowExplainPopup(id);
}

}  // namespace ostrel::InGameSettingTabContant
