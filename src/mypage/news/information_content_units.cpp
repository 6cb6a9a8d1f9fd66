/*
 * Turns the blocks of an article into widgets. Each kind receives its raw text through the shared
 * Initialize, strips or converts the tag, and passes the rest to the one widget it holds. The link
 * button and the card also split their text at commas. Only the card has work to wait for, so the
 * tasks of the other kinds are complete on return.
 */
#include "mypage/news/information_content_units.h"

#include <optional>
#include <stdexcept>

#include "data/api/models/card_models.h"
#include "data/rules/information_markup.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "mypage/news/external_link_popup.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/card/card_unit.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using InformationMarkup::GetTagRemovedText;

class InformationContentUnitMiddleHeader : public BaseInformationContentUnit {
  OSTREL_COMPONENT(InformationContentUnitMiddleHeader, Component)

  Task<> Initialize(std::string contentText) override {
    _text->SetText(GetTagRemovedText(contentText));
    return {};
  }

  Ref<BaseRichText> _text;
};

// Body text has its tags converted for the rich text, where the other kinds remove them.
class InformationContentUnitPlainText : public BaseInformationContentUnit {
  OSTREL_COMPONENT(InformationContentUnitPlainText, Component)

  Task<> Initialize(std::string contentText) override {
    _text->SetText(InformationMarkup::ConvertTag(std::move(contentText)));
    return {};
  }

  Ref<BaseRichText> _text;
};

class InformationContentUnitBanner : public BaseInformationContentUnit {
  OSTREL_COMPONENT(InformationContentUnitBanner, Component)

  Task<> Initialize(std::string contentText) override {
    // The text between the tags is only the picture's name; folder and suffix are added here.
    // Nothing waits for the picture, so the article can be complete before it appears.
    _image->Load("misc/textures/banner/l1/" + GetTagRemovedText(contentText) + "_png");
    return {};
  }

  Ref<BaseAsyncImage> _image;
};

class InformationContentUnitLinkButton : public BaseInformationContentUnit {
  OSTREL_COMPONENT(InformationContentUnitLinkButton, Component)

  Task<> Initialize(std::string contentText) override {
    // The label comes first, then the address.
    const std::vector<std::string> pieces = Split(GetTagRemovedText(contentText), ",");
    _button->SetText(pieces[0]);
    // Without an address the button keeps its label but does nothing when pressed. The address is
    // copied into the handler because the pieces are gone once this method returns.
    if (pieces.size() > 1)
      _button->onClick.Subscribe(this, [url = pieces[1]] { ShowPopup<ExternalLinkPopup>(url); });
    return {};
  }

  Ref<BaseRichTextButton> _button;
};

class InformationContentUnitCard : public BaseInformationContentUnit {
  OSTREL_COMPONENT(InformationContentUnitCard, Component)

  Task<> Initialize(std::string contentText) override {
    const std::vector<std::string> pieces = Split(GetTagRemovedText(contentText), ",");
    const std::optional<int> cardId = ParseInt(pieces[0]);
    // "1001,3" gives card 1001 with exceed 3, and "1001" alone gives exceed 0. A second piece that
    // is no number leaves this empty, which is an error below.
    const std::optional<int> exceed = pieces.size() > 1 ? ParseInt(pieces[1]) : 0;
    // Being thrown inside a coroutine, this reaches whoever awaits the block's task.
    if (!cardId || !exceed) throw std::runtime_error("an article names no card: " + contentText);

    const auto card = std::make_shared<UserCardModel>();
    card->cardId = *cardId;
    card->exceed = card->selectedExceed = *exceed;
    co_await _cardUnit->SetData({.userCardModel = card});
  }

  Ref<CardUnit> _cardUnit;
};

OSTREL_REGISTER(InformationContentUnitMiddleHeader, _text);
OSTREL_REGISTER(InformationContentUnitPlainText, _text);
OSTREL_REGISTER(InformationContentUnitBanner, _image);
OSTREL_REGISTER(InformationContentUnitLinkButton, _button);
OSTREL_REGISTER(InformationContentUnitCard, _cardUnit);

}  // namespace
}  // namespace ostrel
