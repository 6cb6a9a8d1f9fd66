/*
 * Shows its texts on a layer shared through the tooltip manager, whose filter, button and fade it
 * borrows. Awake turns the filter on, SetData turns on the button and fades in, and a tap leads to
 * Close, which fades out and then destroys the node. OnDestroy gives the filter and button back.
 */
#include "widgets/tooltip/info_tooltip.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(InfoTooltip, _title, _description, _image);

void InfoTooltip::Awake() {
  if (const auto layer = AppliTooltipManager::instance) layer->imageFilter->SetActive(true);
}

void InfoTooltip::SetData(std::string title, std::string desc) {
  _title->SetText(std::move(title));
  _description->SetText(std::move(desc));
  const auto layer = AppliTooltipManager::instance;
  layer->button->onClick.Subscribe(this, &InfoTooltip::Close);
  layer->button->SetActive(true);
  layer->DoCanvasFadeIn();
}

Task<> InfoTooltip::SetData(std::string title, std::string desc, std::string imageName) {
  // Title and description appear at once; the picture follows when its asset has loaded.
  SetData(std::move(title), std::move(desc));
  _image->SetSprite(co_await AppliResourceManager::LoadAssetAsync<Sprite>(imageName, true));
  _image->SetNativeSize();
  _image->SetActive(true);
}

void InfoTooltip::Close() {
  // Further taps during the fade-out end here, so it is started only once.
  if (std::exchange(_isClosing, true)) return;
  AppliTooltipManager::instance->DoCanvasFadeOut(Bind(this, [this] { GetNode().Destroy(); }));
}

void InfoTooltip::OnDestroy() {
  const auto layer = AppliTooltipManager::instance;
  // With no layer left there is nothing to switch off.
  if (!layer) return;
  layer->button->SetActive(false);
  layer->imageFilter->SetActive(false);
}

}  // namespace ostrel
