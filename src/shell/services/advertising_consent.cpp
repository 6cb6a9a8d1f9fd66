/*
 * Registers the consent components, which add no behaviour of their own.
 */
#include "shell/services/advertising_consent.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(RequestIDFA);
OSTREL_REGISTER(IDFAConfirmPopup);

}  // namespace ostrel
