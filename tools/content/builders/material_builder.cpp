// "content/a/b_mat.material" becomes the bundle "a/b_mat". See engine/render/material.h.
#include "engine/render/material.h"
#include "tools/content/builder.h"

namespace ostrel::content {
namespace {

// Lets a material be checked by its own decoder, and notes the sprite that it names.
class SpriteRecorder : public AssetResolver {
 public:
  AssetPtr<Asset> Resolve(std::string_view address, const AssetKind&) const override {
    addresses.emplace_back(address);
    return Sprite::FromTexture(Texture::Create(1, 1));
  }

  mutable std::vector<std::string> addresses;
};

void BuildMaterial(Job& job, const std::string& source) {
  const std::string_view text = job.Read(source);
  const SpriteRecorder sprites;
  Material::Decode({BundlePathOf(source), AsBytes(text), sprites});

  Bundle bundle = SingleAssetBundle(BundlePathOf(source), Material::kKind, ToBytes(text));
  for (const std::string& address : sprites.addresses) {
    bundle.references.push_back({address, source, LineAt(text, text.find(address))});
  }
  job.AddBundle(std::move(bundle));
}

void PlanMaterials(Plan& plan) {
  for (const std::string& source : plan.Find(".material")) {
    plan.Add(source, [source](Job& job) { BuildMaterial(job, source); });
  }
}

const BuilderRegistration kMaterials({.name = "materials", .plan = PlanMaterials});

}  // namespace
}  // namespace ostrel::content
