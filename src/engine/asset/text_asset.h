// A file kept as it is: a script, a table or any other text or bytes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace ostrel {

class TextAsset : public Asset {
 public:
  static constexpr std::string_view kKind = "text";

  static AssetPtr<TextAsset> Decode(const AssetSource& source) {
    return std::make_shared<TextAsset>(source.name, std::string(AsText(source.bytes)));
  }

  TextAsset(std::string name, std::string text) : Asset(std::move(name)), _text(std::move(text)) {}

  const std::string& Text() const { return _text; }
  ByteView Data() const { return AsBytes(_text); }

 private:
  std::string _text;
};

}  // namespace ostrel
