// A picture that comes from a downloaded bundle. It shows a ring of dots while it loads, and only
// its latest load can finish.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Graphic;
class Image;

// A load ends cancelled when another replaces it, or when the widget is destroyed.
class BaseAsyncImage : public Component {
  OSTREL_COMPONENT(BaseAsyncImage, Component)

 public:
  const Ref<Image>& image() const { return _image; }

  Task<> Load(std::string assetPath, CancellationToken ct = {});
  Task<> Load(std::string bundleName, std::string fileName, CancellationToken ct = {});
  // Shows the dots while `loadTask`, which puts the picture into `image` itself, runs. That task
  // heeds only the token that its maker gave it.
  Task<> Load(Task<> loadTask, CancellationToken ct = {});

 private:
  void PlaceDots();
  CancellationToken BeginLoad(const CancellationToken& ct);
  Task<> LoadSprite(std::string bundleName, std::optional<std::string> fileName,
                    CancellationToken ct);
  Task<> ShowLoadingDuring(Task<> load);
  void ShowLoading(bool isLoading);

  float _loadingFadeDuration = 0.5f;
  Ref<Image> _image;
  Ref<Node> _loadingLayer;
  // The width of the loading layer at which the ring has its own size.
  int _standardSize = 104;
  Ref<Node> _circlesRoot;
  std::vector<Ref<Graphic>> _loadingCircleList;

  CancellationSource _cancellation;
  int _loadCount = 0;
  bool _areDotsPlaced = false;
};

}  // namespace ostrel
