/*
 * Cuts the stored text at its picture marks and turns each piece into a child of the scroll
 * content, either a picture or a block of text. SetData just keeps the text, so it has to come
 * before OnOpen, which builds the units. Picture loads are not awaited there: a picture unit gets
 * its height once its own sprite arrives.
 */
#include "widgets/popup/scroll_text_popup.h"

#include "data/master/system_tables.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "service/resources/appli_resource_manager.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ScrollTextImageUnit, _image, padding);

Task<> ScrollTextImageUnit::SetImage(std::string imagePath) {
  // "textures/a.png" becomes "misc/textures/a_png".
  const std::string path = "misc/" + Replace(Replace(imagePath, ".png", "_png"), ".jpg", "_jpg");
  const auto sprite =
      co_await AppliResourceManager::LoadAssetAsync<Sprite>(path, true, DestroyToken());
  if (!sprite) co_return;
  _image->SetSprite(sprite);
  _image->SetNativeSize();
  GetComponent<LayoutElement>()->SetPreferredHeight(_image->NativeSize().y + padding);
}

OSTREL_REGISTER(ScrollTextPopup, _scrollRect, _contentParent, _textUnitPrefab, _imageUnitPrefab);

void ScrollTextPopup::SetData(int notationId) {
  SetData(MasterDataAccessor::notation.Get(notationId)->text);
}

// A long text is slow to lay out, which would make the opening animation stutter.
Task<> ScrollTextPopup::OnOpen() {
  for (std::string& piece : Split(_bodyText, "[:img]", EmptyPieces::Drop)) {
    if (piece.starts_with("textures/")) {
      Clone(_imageUnitPrefab, _contentParent)->SetImage(std::move(piece));
    } else {
      // One leading line break goes, so "\nNext" after a picture shows as "Next"; a second one
      // stays as a blank line.
      Clone(_textUnitPrefab, _contentParent)
          ->SetText(piece.substr(piece.starts_with('\n') ? 1 : 0));
    }
  }
  _scrollRect->SetActive(true);
  return BasePopup::OnOpen();
}

}  // namespace ostrel
