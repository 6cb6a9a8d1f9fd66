/*
 * Dresses one star for a card's rarity: the trail gets a material picked by name, then the picture
 * is loaded through the gacha loader. Initialize stores the rarity before Load reads it, so Load
 * on its own works with the last one stored, 0 at first.
 */
#include "gacha/animation/gacha_animation_star.h"

#include <fmt/format.h>

#include "data/common/appli_enum/cards.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/loaders/gacha_loader.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationStar, _line, _lineRenderer, _star);

namespace {

AppliEnum::CardRarity Rarity(int rarity) {
  return static_cast<AppliEnum::CardRarity>(rarity);
}

}  // namespace

std::string GachaAnimationStar::TrailMaterialName(int rarity) {
  // Only 4 and 3 are told apart, and any other value falls to "nr": rarity 3 ends in line_sr_mat,
  // rarities 1 and 2 both in line_nr_mat.
  const char* look = rarity == 4 ? "ssr" : rarity == 3 ? "sr" : "nr";
  return fmt::format("misc/animations/page/gacha/texture/line_{}_mat", look);
}

Task<> GachaAnimationStar::Initialize(int rarity, bool isNotifyDownload, CancellationToken ct) {
  _rarity = rarity;
  co_await Load(isNotifyDownload, ct);
}

Task<> GachaAnimationStar::Load(bool isNotifyDownload, CancellationToken ct) {
  // The trail's material is announced whatever the caller asks: it is small and always wanted.
  const auto material = co_await AppliResourceManager::LoadAssetAsync<Material>(
      TrailMaterialName(_rarity), /*isNotifyDownload=*/true, ct);
  // Without a renderer the material is left unused, and the picture is still loaded.
  if (_lineRenderer) _lineRenderer->SetTrailMaterial(material);
  co_await LoaderGacha::LoadAnimationStar(Rarity(_rarity), _star, isNotifyDownload, ct);
}

void GachaAnimationStar::EnableLineTrail(bool isEnable) {
  if (!_line) return;
  if (isEnable) {
    _line->Play();
  } else {
    _line->Stop();
    _line->Clear();
  }
}

}  // namespace ostrel
