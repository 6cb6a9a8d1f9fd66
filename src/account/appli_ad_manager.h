// Rewarded videos and the offer wall, for the screens of other features that pay with them.
#pragma once

#include "account/services/appli_ad_manager.h"
