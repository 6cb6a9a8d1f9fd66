// A server's reply, from the wire to its body. The input is also tried as what the ciphers hide.
#include "engine/json/json.h"
#include "engine/text/date_format.h"
#include "fuzz/target.h"
#include "service/api/api_records.h"
#include "service/api/http_manager.h"
#include "service/api/wire_envelope.h"
#include "service/core/encoding.h"

namespace ostrel {

static void ReadReply(std::string_view wire) {
  const auto envelope = FromJson<EncryptBaseResponseData>(WireEnvelope::Open(wire));
  ParseDateLeniently(envelope.c.t);
  if (envelope.d)
    HttpManager::DecryptData(FromBase64(*envelope.d), "0123456789abcdef0123456789abcdef");
}

OSTREL_FUZZ(input) {
  MayRefuse([&] { ReadReply(AsText(input)); });
  ReadReply(WireEnvelope::Seal(AsText(input), "0123456789abcdef0123456789abcdef"));
}

}  // namespace ostrel
