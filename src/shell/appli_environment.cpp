#include "shell/appli_environment.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/net/web_request.h"
#include "service/core/build_settings.h"
#include "service/core/device_util.h"

namespace ostrel {

Task<> AppliEnvironment::Prepare() {
  const auto request = WebRequest::Get(fmt::format("{}/app/client/prod/{}/setting.json",
                                                   BuildSettings::Current().staticServerUrl,
                                                   DeviceUtil::AppliVersion()));
  request->SetHeader("Cache-Control", "no-cache, no-store, must-revalidate");
  request->SetHeader("Pragma", "no-cache");
  request->SetHeader("Expires", "0");
  request->SetTimeout(kTimeoutSeconds);
  co_await request->Send();
  if (request->Result() != WebResult::kSuccess) throw std::runtime_error(request->Error());
  data = FromJson<Environment>(request->Text());
}

}  // namespace ostrel
