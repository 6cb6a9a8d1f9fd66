// The day of things that happen once a day. It starts at an hour that the master data names.
#pragma once

#include "engine/text/date_format.h"

namespace ostrel::server {

// A number that rises by one each day.
int GameDay(DateTime now);

}  // namespace ostrel::server
