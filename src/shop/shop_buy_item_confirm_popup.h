// The exchange's confirmation of one stock, which the rooms' own purchase extends.
#pragma once

#include "shop/exchange/shop_confirm_popups.h"
