// The milestones that other features report to the attribution tracker.
#pragma once

#include "account/services/attribution_util.h"
