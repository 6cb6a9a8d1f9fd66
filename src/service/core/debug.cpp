#include "service/core/debug.h"

#include "engine/core/log.h"

namespace ostrel::Debug {

void OnRuntimeMethodLoad() {
  static const ReportListener silence([](Severity, std::string_view) {},
                                      ReportListener::Printing::TakeOver);
}

}  // namespace ostrel::Debug
