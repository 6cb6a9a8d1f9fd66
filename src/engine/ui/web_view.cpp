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
constexpr Color kPaper = Color::Rgb(0xF5F6FB);
constexpr Color kInk = Color::Rgb(0x1E1E1E);
constexpr Color kLink = Color::Rgb(0x00ACF8);

Ref<Text> AddText(const Ref<Node>& parent, std::string content, Color color) {
  const Ref<Text> text = Node::Create("text", parent)->AddComponent<Text>();
  text->SetLiteral(true);
  text->SetAlign(TextAlign::Center);
  text->SetColor(color);
  text->SetText(std::move(content));
  return text;
}

Ref<Node> AddPanel(std::string name, const Ref<Node>& parent, Color color, float radius) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  const Ref<Panel> panel = node->AddComponent<Panel>();
  panel->SetFill(color);
  panel->SetRadius({radius, radius, radius, radius});
  return node;
}

// The query carries facts about the player, which are for the page and not for the screen.
std::string WithoutQuery(const std::string& url) {
  return url.substr(0, url.find('?'));
}

}  // namespace

void WebView::Load(std::string url) {
  Build();
  _url = std::move(url);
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

void WebView::OpenInBrowser() {
  if (!Desktop::OpenUrl(_url) && _hint) _hint->SetText("ブラウザを開けませんでした。");
}

void WebView::OnDestroy() {
  if (_page) _page->Destroy();
}

void WebView::Build() {
  if (_page) return;
  _page = AddPanel("web-view", GetNode(), kPaper, kSpacing / 2);
  _page->SetActive(false);
  _page->Stretch();
  const auto column = _page->AddComponent<ColumnLayout>();
  column->SetPadding({kSpacing, kSpacing, kSpacing, kSpacing});
  column->SetGap(kSpacing);
  column->SetJustify(Placement::Center);

  _hint = AddText(_page, "", kInk);
  _address = AddText(_page, "", kLink);
  _address->SetFontSize(kAddressSize);

  const Ref<Node> button = AddPanel("open-browser", _page, kLink, kButtonSize.y / 2);
  button->SetSizeDelta(kButtonSize);
  button->AddComponent<PointerEvents>()->onClick.Subscribe(this, &WebView::OpenInBrowser);
  AddText(button, "ブラウザで開く", Color())->SetWeight(FontWeight::Bold);
}

}  // namespace ostrel
