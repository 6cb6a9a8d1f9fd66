// A bundle, with the pictures and templates in it.
#include "engine/asset/asset_bundle.h"
#include "engine/render/sprite.h"
#include "engine/template/template.h"
#include "fuzz/target.h"

namespace ostrel {

namespace {

class NoDependencies : public AssetResolver {
  // Answers null to whatever a load asks for, so the input is read without other bundles.
  AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
};

}  // namespace

OSTREL_FUZZ(input) {
  const AssetBundle bundle("fuzz", Bytes(input.begin(), input.end()));
  const NoDependencies none;
  // Guarded separately, so that a runtime error over the sprite still leaves the atlas and the
  // template to be tried.
  MayRefuse([&] { bundle.Load(AssetKind::Of<Sprite>(), std::nullopt, none); });
  MayRefuse([&] { bundle.Load(AssetKind::Of<SpriteAtlas>(), std::nullopt, none); });
  // Needs no guard of its own: nothing follows it, and the macro's MayRefuse takes a refusal.
  if (const auto asset = bundle.Load(AssetKind::Of<Template>(), std::nullopt, none)) {
    static_cast<const Template&>(*asset).InstantiateDetached();
  }
}

}  // namespace ostrel
