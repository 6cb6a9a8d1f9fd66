// The gacha's popups that other features open.
#include "shell/doors/gacha_doors.h"

#include "gacha/draw/gacha_info_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

Task<> GachaDoor::ShowGachaInfoPopup(int gachaId) {
  co_await ShowPopup<GachaInfoPopup>(GachaInfoPopup::Data{.gachaId = gachaId});
}

}  // namespace ostrel
