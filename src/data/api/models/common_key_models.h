// The models of the keys that every answer may carry, for what reads or writes them all, as the
// answer's merge and the stand-in server's state do. Everything else includes only the models
// that it uses.
#pragma once

#include "data/api/models/card_models.h"
#include "data/api/models/challenge_models.h"
#include "data/api/models/event_models.h"
#include "data/api/models/home_models.h"
#include "data/api/models/item_models.h"
#include "data/api/models/quest_models.h"
#include "data/api/models/reward_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/story_models.h"
#include "data/api/models/user_models.h"
