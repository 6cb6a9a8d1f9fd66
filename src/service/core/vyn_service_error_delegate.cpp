/*
 * Holds one handler for each of three kinds of report and passes a report to whichever handler is
 * installed at that moment. Resource and API errors also raise one shared count, while the
 * player's choice of operation does not. Handlers and count are cleared between runs.
 */
#include "service/core/vyn_service_error_delegate.h"

#include <utility>

#include "engine/core/process_state.h"

namespace ostrel {

VynServiceErrorDelegate::ResourceManagerErrorDelegate
    VynServiceErrorDelegate::_resourceErrorDelegate;
VynServiceErrorDelegate::ApiErrorDelegate VynServiceErrorDelegate::_apiErrorDelegate;
VynServiceErrorDelegate::ApiErrorOperationDelegate
    VynServiceErrorDelegate::_apiErrorOperationDelegate;
int VynServiceErrorDelegate::_reportCount = 0;

// A handler of the last run may point at what has died with it.
const bool VynServiceErrorDelegate::kForgets = ForgetsBetweenRuns([] {
  // The private fields can be set directly here because this lambda initialises a static member of
  // the class; a constant in an unnamed namespace could not reach them.
  _resourceErrorDelegate = {};
  _apiErrorDelegate = {};
  _apiErrorOperationDelegate = {};
  _reportCount = 0;
});

// Each invoker calls a copy, because a handler may replace itself.

void VynServiceErrorDelegate::SetResourceErrorDelegate(ResourceManagerErrorDelegate handler) {
  _resourceErrorDelegate = std::move(handler);
}

void VynServiceErrorDelegate::InvokeResourceErrorDelegate(
    const ResourceManagerErrorObject& errorObject) {
  // Counted before the handler runs and even when the slot is empty, so a handler that reads
  // `ReportCount` finds its own report included.
  ++_reportCount;
  if (const auto handler = _resourceErrorDelegate) handler(errorObject);
}

void VynServiceErrorDelegate::SetApiErrorDelegate(ApiErrorDelegate handler) {
  _apiErrorDelegate = std::move(handler);
}

void VynServiceErrorDelegate::InvokeApiErrorDelegate(const ApiErrorObject& errorObject) {
  ++_reportCount;
  if (const auto handler = _apiErrorDelegate) handler(errorObject);
}

void VynServiceErrorDelegate::SetApiErrorOperationDelegate(ApiErrorOperationDelegate handler) {
  _apiErrorOperationDelegate = std::move(handler);
}

void VynServiceErrorDelegate::InvokeApiErrorOperationDelegate(
    VynEnum::HttpErrorOperationType operationType) {
  if (const auto handler = _apiErrorOperationDelegate) handler(operationType);
}

}  // namespace ostrel
