/*
 * Loads the notices' banners into the view's image slots in order, one after another. The
 * transition of each banner is stored at the same index as its slot, so the index of a tap leads
 * straight to its destination.
 */
#include "mypage/home/force_info_view.h"

#include "data/common/appli_enum/controls.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/loaders/common_loaders.h"
#include "shell/transition_util.h"

namespace ostrel {

OSTREL_REGISTER(ForceInfoView, _imageList, OnClickImage, OnClickClose);

Task<> ForceInfoView::OnCreate() {
  _context = GetViewContext<Context>();
  for (const auto& notice : _context->miscNoticeList) {
    for (const std::string& name : Split(notice->bannerImages, "|", EmptyPieces::Drop)) {
      // The number of stored transitions is also the index of the next free slot: with three
      // slots, the fourth name ends the loading.
      if (_transitionList.size() == _imageList.size()) co_return;
      const Ref<Image> slot = _imageList[_transitionList.size()];
      co_await LoaderCommon::LoadBanner(AppliEnum::BannerSize::L2, name, slot);
      slot->SetActive(true);
      _transitionList.push_back(notice->transition);
    }
  }
}

void ForceInfoView::OnClickImage(int index) {
  if (index < std::ssize(_transitionList)) TransitionUtil::DoTransition(_transitionList[index]);
}

void ForceInfoView::OnClickClose() {
  Close();
  if (_context->onClose) _context->onClose();
}

}  // namespace ostrel
