// Answers every failed request and download with the popup that it calls for.
#pragma once

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"
#include "service/core/vyn_service_error_delegate.h"

namespace ostrel::AppliEnum {
enum class ServerErrorType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class BasePopup;
class SimpleErrorPopup;

// No request is left waiting: one that has not been retried ends refused when its popup has gone.
class AppliErrorManager : public SingletonComponent<AppliErrorManager> {
  OSTREL_COMPONENT(AppliErrorManager, Component)

 public:
  void SetErrorHandle();
  Task<> ApiErrorCallBack(ApiErrorObject errorObject);
  Task<> ResourceErrorCallBack(ResourceManagerErrorObject errorObject);
  // Every type but POPUP_CLOSE_ONLY leads to the title.
  Task<Ref<SimpleErrorPopup>> ShowErrorPopup(AppliEnum::ServerErrorType errorType, int resultCode);

  Signal<Ref<SimpleErrorPopup>> closeOnlyPopupOpenSubject;

 private:
  Task<Ref<BasePopup>> ShowPopupFor(ApiErrorObject error);
};

}  // namespace ostrel
