// Stands in for a browser inside the game: it shows the address and offers the desktop's browser.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class Text;

// It builds what it shows, over its node's rectangle, and starts hidden. The page opens outside the
// game, so no message ever comes back from it.
class WebView : public Component {
  OSTREL_COMPONENT(WebView, Component)

 public:
  void Load(std::string url);
  const std::string& Url() const { return _url; }

  void Show();
  void Hide();
  bool IsShown() const { return _page && _page->ActiveSelf(); }

  Task<> OpenInBrowser();
  // When no browser could be opened; the view says so itself as well.
  Event<> onNoBrowser;

 private:
  void OnDestroy() override;
  void Build();

  std::string _url;
  Ref<Node> _page;
  Ref<Text> _hint;
  Ref<Text> _address;
};

}  // namespace ostrel
