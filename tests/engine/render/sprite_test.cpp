/*
 * Takes sprites, atlases and materials through encoding and decoding and compares what comes back
 * with what went in. Decode supplies the name and a resolver that finds nothing, so the assets
 * must stand on their own bytes. Grey makes flat pictures whose level tells them apart. Bad input
 * must raise AssetError, and the sprite decoders must still work straight afterwards.
 */
#include "engine/render/sprite.h"

#include <gmock/gmock.h>

#include "engine/render/material.h"

namespace ostrel {
namespace {

class NoDependencies : public AssetResolver {
  AssetPtr<Asset> Resolve(std::string_view, const AssetKind&) const override { return nullptr; }
};

template <class T>
AssetPtr<T> Decode(ByteView bytes) {
  // The resolver is a temporary that is gone once this statement ends, so an asset could not go on
  // using it.
  return T::Decode({"asset", bytes, NoDependencies()});
}

Bitmap Grey(int width, int height, std::uint8_t level) {
  Bitmap bitmap = Bitmap::Blank(width, height);
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = i % 4 == 3 ? 255 : level;
  return bitmap;
}

TEST(Sprite, KeepsItsPixelsAndStyleAndAcceptsABarePicture) {
  const Bitmap bitmap = Grey(6, 4, 90);
  // Density divides the size but not the pixels: 6 x 4 at density 2 measures 3 x 2.
  const auto sprite = Decode<Sprite>(EncodeSprite(bitmap, {.border = {1, 2, 0, 1}, .density = 2}));
  EXPECT_EQ(sprite->Name(), "asset");
  EXPECT_EQ(sprite->Size(), (Vec2{3, 2}));
  EXPECT_EQ(sprite->Style().border, (Insets{1, 2, 0, 1}));
  EXPECT_EQ(sprite->GetTexture()->ToBitmap().rgba, bitmap.rgba);
  EXPECT_EQ(Decode<Sprite>(EncodePng(bitmap))->Size(), (Vec2{6, 4}));
}

TEST(Sprite, ReadsWebP) {
  using namespace std::string_view_literals;
  // The suffix keeps the whole length; a plain C string would end at the first zero byte.
  const auto onePixel =
      "RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0"sv;
  EXPECT_EQ(Decode<Sprite>(AsBytes(onePixel))->Size(), (Vec2{1, 1}));
}

TEST(Sprite, AnAtlasKeepsItsSpritesApart) {
  std::vector<AtlasEntry> entries;
  // Sizes run from 5 x 37 to 60 x 4, and the level is the sprite's own number.
  for (int i = 1; i <= 12; ++i) entries.push_back({std::to_string(i), Grey(5 * i, 40 - 3 * i, i)});
  const auto atlas = Decode<SpriteAtlas>(EncodeSpriteAtlas(entries));
  const Bitmap sheet = atlas->Sprites().front()->GetTexture()->ToBitmap();
  for (int i = 1; i <= 12; ++i) {
    const auto [x, y, width, height] = atlas->GetSprite(std::to_string(i))->Area();
    EXPECT_EQ(width, 5 * i);
    // These pixels lie just outside opposite corners, so each sprite needs a margin of its own
    // colour around it.
    EXPECT_EQ(sheet.At(x - 1, y - 1)[0], i);
    EXPECT_EQ(sheet.At(x + width, y + height)[0], i);
  }
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

// The decoders are used again, so each damaged picture is followed by a sound one.
TEST(Sprite, DamageIsAnErrorAndNeverACrashNorHarmsTheNextPicture) {
  const Bitmap sound = Grey(8, 8, 1);
  const Bytes whole = EncodeSprite(sound);
  const auto decodesSoundly = [&] {
    return Decode<Sprite>(whole)->GetTexture()->ToBitmap().rgba == sound.rgba;
  };
  // Cuts that remove 12 bytes or fewer are not tried.
  for (std::size_t length = 0; length < whole.size() - 12; ++length) {
    EXPECT_THROW(Decode<Sprite>(ByteView(whole).first(length)), AssetError) << length;
    EXPECT_TRUE(decodesSoundly()) << length;
  }
  for (std::size_t at = 0; at < whole.size(); ++at) {
    Bytes damaged = whole;
    damaged[at] ^= 0xFF;
    // A changed byte may still decode, so both outcomes pass; any other exception fails the test.
    try {
      Decode<Sprite>(damaged);
    } catch (const AssetError&) {
    }
    EXPECT_TRUE(decodesSoundly()) << at;
  }
}

TEST(Material, ReadsItsValuesAndRefusesWhatItDoesNotKnow) {
  const auto material = Decode<Material>(AsBytes(R"(<material color="#FF0000" amount="0.5"/>)"));
  EXPECT_EQ(material->Values().Tint(), (Color{1, 0, 0, 0.5f}));
  // Broken markup, an unknown attribute, a value that is no number, and a reference that the
  // resolver answers with null.
  for (const char* text : {"<mater", R"(<material colour="#FFFFFF"/>)", R"(<material amount="x"/>)",
                           R"(<material sprite="@missing"/>)"}) {
    EXPECT_THROW(Decode<Material>(AsBytes(text)), AssetError) << text;
  }
}

}  // namespace
}  // namespace ostrel
