/*
 * Shows a dot as on or off by swapping its sprite, and stores no state.
 */
#include "widgets/button/pager_icon.h"

#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(PagerIcon, _image, _on, _off);

void PagerIcon::SetOnOff(bool isOn) {
  _image->SetSprite(isOn ? _on : _off);
}

}  // namespace ostrel
