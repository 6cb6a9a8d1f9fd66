/*
 * Registers CommonButtonList; apart from one override, it behaves as TabController does.
 */
#include "widgets/button/common_button_list.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(CommonButtonList);

}  // namespace ostrel
