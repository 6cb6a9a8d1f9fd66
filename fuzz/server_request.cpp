// A request as the server reads it. The input is also tried as what the outer cipher hides.
#include "fuzz/target.h"
#include "server/api/api.h"
#include "service/api/wire_envelope.h"

namespace ostrel {

OSTREL_FUZZ(input) {
  MayRefuse([&] { server::ApiRequest::Open(AsText(input)); });
  server::ApiRequest::Open(WireEnvelope::Seal(AsText(input), "0123456789abcdef0123456789abcdef"));
}

}  // namespace ostrel
