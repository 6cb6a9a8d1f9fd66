/*
 * Turns an emblem's text or id into a picture load. The text form is parsed and passed on to the
 * id form, where renewing the shared cancellation source ends the load before.
 */
#include "widgets/icon/emblem_unit.h"

#include "engine/scene/register.h"
#include "engine/text/format_error.h"
#include "engine/text/strings.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(EmblemUnit, _image);

Task<> EmblemUnit::SetData(Data data, CancellationToken ct) {
  if (data.emblemData.empty()) co_return;
  const auto parts = Split(data.emblemData, "_");
  const std::optional<int> emblemId = ParseInt(parts[0]);
  // A missing ranking counts as 0, so "12" is accepted like "12_3", but "12_x" throws.
  const std::optional<int> ranking = parts.size() > 1 ? ParseInt(parts[1]) : 0;
  if (!emblemId || !ranking) throw FormatError("no emblem: " + data.emblemData);
  co_await SetData(*emblemId, *ranking, ct);
}

Task<> EmblemUnit::SetData(int emblemId, int /*ranking*/, CancellationToken ct) {
  const CancellationToken token = _cancellation.Renew({ct, DestroyToken()});
  return _image->Load(SpriteLoader::profile.LoadEmblem(emblemId, _image->image(), token), token);
}

}  // namespace ostrel
