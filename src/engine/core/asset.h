// The base of everything that a bundle can hold, and how each kind is made from its bytes.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace ostrel {

// A damaged or unusable bundle, picture, sound, movie or template.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Assets never change once loaded, and live as long as somebody holds them.
//
// A kind of asset declares the word that bundles file it under, and its decoder:
//   static constexpr std::string_view kKind = "sprite";
//   static AssetPtr<Sprite> Decode(const AssetSource& source);  // throws AssetError
// `Decode` may run on a worker thread.
class Asset {
 public:
  explicit Asset(std::string name) : _name(std::move(name)) {}
  virtual ~Asset() = default;

  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

template <class T>
using AssetPtr = std::shared_ptr<const T>;

class AssetSource;

// How to make one kind of asset, with the type erased.
struct AssetKind {
  std::string_view name;
  AssetPtr<Asset> (*decode)(const AssetSource&);

  template <class T>
  static AssetKind Of() {
    return {T::kKind,
            [](const AssetSource& source) -> AssetPtr<Asset> { return T::Decode(source); }};
  }
};

// Finds the assets that another one names, as "bundle/path" (its first asset of the kind) or as
// "bundle/path#asset". Returns null when there is none.
class AssetResolver {
 public:
  virtual ~AssetResolver() = default;
  virtual AssetPtr<Asset> Resolve(std::string_view address, const AssetKind& kind) const = 0;

  template <class T>
  AssetPtr<T> Resolve(std::string_view address) const {
    return std::static_pointer_cast<const T>(Resolve(address, AssetKind::Of<T>()));
  }
};

// What a decoder is given. Nothing in it outlives the call.
class AssetSource {
 public:
  std::string name;
  ByteView bytes;
  // The asset's own bundle and those that it depends on.
  const AssetResolver& dependencies;
};

}  // namespace ostrel
