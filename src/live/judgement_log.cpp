/*
 * Holds one flag, off at first, which Allow turns on for good.
 */
#include "live/judgement_log.h"

namespace ostrel::JudgementLog {
namespace {

bool isAllowed = false;

}  // namespace

void Allow() {
  isAllowed = true;
}

bool IsAllowed() {
  return isAllowed;
}

}  // namespace ostrel::JudgementLog
