/*
 * Fetches the settings for this version of the app from the static server and puts them into the
 * shared `data`. Prepare() either replaces `data` or throws, and a throw leaves the earlier value
 * in place.
 */
#include "shell/appli_environment.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/net/web_request.h"
#include "service/core/build_settings.h"
#include "service/core/device_util.h"
#include "service/core/server_data_error.h"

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
  // An HTTP error is told apart first, because the wider test below would report it as a lost
  // connection.
  if (request->Result() == WebResult::kHttpError) {
    throw ServerDataError("the settings were refused: " + request->Error());
  }
  if (request->Result() != WebResult::kSuccess) {
    throw ConnectionFailure("the settings did not come: " + request->Error());
  }
  // An answer that came but does not parse is also the server's error, not the connection's.
  try {
    data = FromJson<Environment>(request->Text());
  } catch (const JsonError& error) {
    throw ServerDataError(std::string("the settings cannot be read: ") + error.what());
  }
}

}  // namespace ostrel
