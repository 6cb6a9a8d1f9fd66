/*
 * Builds a page with a hint, an address and a button, and hands the address to the desktop's
 * browser on a click. Load and Show both call Build, which does its work once, so they can come in
 * either order. If the browser does not open, the hint asks the player to open the address by hand
 * and onNoBrowser is emitted.
 */
#include "engine/ui/web_view.h"

#include "engine/os/desktop.h"
#include "engine/scene/register.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

namespace ostrel {

OSTREL_REGISTER(WebView);

namespace {

constexpr float kSpacing = 24;
constexpr float kAddressSize = 20;
constexpr Vec2 kButtonSize{320, 64};
constexpr Color kInk = Color::Rgb(0x1E1E1E);
constexpr Color kLink = Color::Rgb(0x0581EB);
constexpr Color kButtonTop = Color::Rgb(0x45CBFF);

Ref<Text> AddText(const Ref<Node>& parent, std::string content, Color color) {
  const Ref<Text> text = Node::Create("text", parent)->AddComponent<Text>();
  // An address may hold characters that would otherwise be read as markup.
  text->SetLiteral(true);
  text->SetAlign(TextAlign::Center);
  text->SetColor(color);
  text->SetText(std::move(content));
  return text;
}

Ref<Node> AddButton(std::string name, const Ref<Node>& parent) {
  constexpr float kRadius = kButtonSize.y / 2;
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetSizeDelta(kButtonSize);
  const Ref<Panel> panel = node->AddComponent<Panel>();
  panel->SetFill(kButtonTop, kLink);
  panel->SetRadius({kRadius, kRadius, kRadius, kRadius});
  return node;
}

// The query carries facts about the player, which are for the page and not for the screen.
std::string WithoutQuery(const std::string& url) {
  // `page?id=5` becomes `page`. Without a `?`, find returns npos and substr keeps the whole
  // address.
  return url.substr(0, url.find('?'));
}

}  // namespace

void WebView::Load(std::string url) {
  Build();
  _url = std::move(url);
  // Set on every load, since a failed opening may have replaced it.
  _hint->SetText("このページはブラウザで表示されます。");
  _address->SetText(WithoutQuery(_url));
}

void WebView::Show() {
  Build();
  _page->SetActive(true);
}

void WebView::Hide() {
  if (_page) _page->SetActive(false);
}

Task<> WebView::OpenInBrowser() {
  // Opens the full address, with the query that the screen leaves out.
  if (co_await Desktop::OpenUrl(_url)) co_return;
  // Null if nothing has been built yet, as when this is called before Load and Show.
  if (_hint)
    _hint->SetText("ブラウザを開けませんでした。\n下のアドレスをブラウザで開いてください。");
  onNoBrowser.Emit();
}

void WebView::OnDestroy() {
  if (_page) _page->Destroy();
}

void WebView::Build() {
  if (_page) return;
  _page = Node::Create("web-view", GetNode());
  // Lets Load fill the page in without showing it.
  _page->SetActive(false);
  _page->Stretch();
  const auto column = _page->AddComponent<ColumnLayout>();
  column->SetPadding({kSpacing, kSpacing, kSpacing, kSpacing});
  column->SetGap(kSpacing);
  column->SetJustify(Placement::Center);

  _hint = AddText(_page, "", kInk);
  _address = AddText(_page, "", kLink);
  _address->SetFontSize(kAddressSize);

  const Ref<Node> button = AddButton("open-browser", _page);
  button->AddComponent<PointerEvents>()->onClick.Subscribe(this, &WebView::OpenInBrowser);
  AddText(button, "ブラウザで開く", Color())->SetWeight(FontWeight::Bold);
}

}  // namespace ostrel
