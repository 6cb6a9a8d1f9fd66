#include "tools/content/picture_export.h"

#include "engine/asset/content_folder.h"
#include "engine/os/files.h"
#include "engine/render/sprite.h"

namespace ostrel::content {

void ExportPicture(const ContentLayout& content, const std::string& address,
                   const std::filesystem::path& pngFile) {
  const ContentFolder folder(content);
  const auto atlas = folder.Resolve<SpriteAtlas>(address);
  const auto sprite = atlas ? atlas->Sprites().front() : folder.Resolve<Sprite>(address);
  if (!sprite) throw AssetError("there is no picture " + address);
  ReplaceFile(pngFile, EncodePng(sprite->GetTexture()->ToBitmap()));
}

}  // namespace ostrel::content
