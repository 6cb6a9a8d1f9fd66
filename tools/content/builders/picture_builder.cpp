// Each SVG source becomes a bundle of one sprite. Those in a folder "name.bundle" share one bundle,
// and those in a folder "name.atlas" one texture; data-bundle sorts them into several such.
#include <filesystem>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "tools/content/builder.h"
#include "tools/content/svg/svg_renderer.h"
#include "tools/content/svg/svg_source.h"

namespace ostrel::content {
namespace {

// One drawing of a source. A source can be listed with several sets of variables, and each set
// makes a sprite.
struct Stamp {
  std::string source;
  Variables variables;
};

struct Picture {
  std::string bundlePath;
  AtlasEntry sprite;
};

std::string Attribute(const ExpandedSvg& svg, std::string_view name, std::string fallback) {
  const auto found = svg.attributes.find(name);
  return found == svg.attributes.end() ? fallback : found->second;
}

// One number stands for all `count`.
std::vector<float> Numbers(const ExpandedSvg& svg, std::string_view name, std::size_t count,
                           float fallback) {
  // The fallback goes through the same parsing as an attribute, so a single number is spread over
  // all places in both cases.
  std::istringstream text(Attribute(svg, name, fmt::to_string(fallback)));
  std::vector<float> numbers(std::istream_iterator<float>(text), {});
  if (numbers.size() == 1) numbers.resize(count, numbers[0]);
  // Reading stops at the first thing that is no number, short of the end, so "1,2" throws. With a
  // count of 4, "5" becomes 5 5 5 5, while "5 6" and a blank attribute throw.
  if (!text.eof() || numbers.size() != count) {
    throw std::invalid_argument(fmt::format("{} takes {} number(s)", name, count));
  }
  return numbers;
}

SpriteStyle StyleOf(const ExpandedSvg& svg) {
  const SpriteStyle usual;
  const std::vector<float> border = Numbers(svg, "data-border", 4, 0);
  const std::vector<float> pivot = Numbers(svg, "data-pivot", 2, usual.pivot.x);
  return {.border = {.top = border[0], .right = border[1], .bottom = border[2], .left = border[3]},
          .pivot = {pivot[0], pivot[1]},
          .density = Numbers(svg, "data-scale", 1, usual.density)[0],
          .pixelsPerUnit = Numbers(svg, "data-pixels-per-unit", 1, usual.pixelsPerUnit)[0]};
}

Picture Draw(Job& job, const Stamp& stamp) {
  // Expanded outside the try, because the handler needs svg.rootLine to place the error.
  const ExpandedSvg svg = ExpandSvg(stamp.source, stamp.variables,
                                    [&](const std::string& path) { return job.Read(path); });
  try {
    const std::string path = Attribute(svg, "data-bundle", BundlePathOf(stamp.source));
    // Without data-name a sprite is named after the last part of its bundle path, whether that
    // comes from data-bundle or from the source.
    const std::string name = Attribute(svg, "data-name", std::filesystem::path(path).filename());
    const SpriteStyle style = StyleOf(svg);
    return {path, {name, RenderSvg(svg.text, style.density), style}};
  } catch (const std::exception& error) {
    throw ContentError(stamp.source, svg.rootLine, error.what());
  }
}

BuiltAsset ToAsset(const AtlasEntry& sprite) {
  return {std::string(Sprite::kKind), sprite.name, EncodeSprite(sprite.bitmap, sprite.style)};
}

void BuildPicture(Job& job, const Stamp& stamp) {
  const Picture picture = Draw(job, stamp);
  job.AddBundle({.path = picture.bundlePath, .assets = {ToAsset(picture.sprite)}});
}

void BuildFolder(Job& job, const std::string& folder, const std::string& bundlePath,
                 const std::vector<Stamp>& stamps) {
  std::vector<AtlasEntry> sprites;
  // Only the sprite of each drawing is kept, as the bundle path was settled in planning. The order
  // of the stamps becomes the order of the sprites.
  for (const Stamp& stamp : stamps) sprites.push_back(Draw(job, stamp).sprite);

  if (folder.ends_with(".atlas")) {
    job.AddBundle(SingleAssetBundle(bundlePath, SpriteAtlas::kKind, EncodeSpriteAtlas(sprites)));
    return;
  }
  Bundle bundle{.path = bundlePath};
  for (const AtlasEntry& sprite : sprites) bundle.assets.push_back(ToAsset(sprite));
  job.AddBundle(std::move(bundle));
}

// Spells out a drawing for a job's variant: the source on one line, then each variable as
// name=value on its own.
std::string Describe(const Stamp& stamp) {
  std::string text = stamp.source + '\n';
  for (const auto& [name, value] : stamp.variables) text += name + '=' + value + '\n';
  return text;
}

void PlanPictures(Plan& plan) {
  const SourceReader read = [&](const std::string& path) { return plan.Read(path); };
  // By folder and bundle path.
  std::map<std::pair<std::string, std::string>, std::vector<Stamp>> shared;
  for (const std::string& source : plan.Find(".svg")) {
    const std::string folder = std::filesystem::path(source).parent_path();
    // Only the folder directly around the file counts.
    const bool isShared = folder.ends_with(".bundle") || folder.ends_with(".atlas");
    for (SvgStamp& listed : ListStamps(source, read)) {
      const Stamp stamp{source, std::move(listed.variables)};
      if (isShared) {
        // A drawing without a bundle path of its own goes to one named after the folder, whose
        // extension BundlePathOf takes off: content/ui/icons.atlas gives ui/icons.
        shared[{folder, listed.bundlePath.value_or(BundlePathOf(folder))}].push_back(stamp);
      } else {
        plan.Add(source, Describe(stamp), [stamp](Job& job) { BuildPicture(job, stamp); });
      }
    }
  }
  // Shared bundles are planned only once all sources are listed, as a later source may still add
  // to a group.
  for (const auto& [place, stamps] : shared) {
    // The bundle path tells apart several jobs of one folder, and naming each drawing makes the
    // variant change when a file joins or leaves the group.
    std::string variant = place.second + '\n';
    for (const Stamp& stamp : stamps) variant += Describe(stamp);
    plan.Add(place.first, variant,
             [place, stamps](Job& job) { BuildFolder(job, place.first, place.second, stamps); });
  }
}

const BuilderRegistration kPictures({.name = "pictures",
                                     .plan = PlanPictures,
                                     .version = SvgRendererVersion()});

}  // namespace
}  // namespace ostrel::content
