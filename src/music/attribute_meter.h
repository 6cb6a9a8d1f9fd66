// A song's four attribute percentages as one bar of coloured bands: <attribute-meter>.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class Image;
struct DTOMusic;

class AttributeMeter : public Component {
  OSTREL_COMPONENT(AttributeMeter, Component)

 public:
  void UpdateView(const DTOMusic& dtoMusic);

 private:
  // Each reaches to the sum of the percentages so far, and lies under those before it.
  std::vector<Ref<Image>> _imageList;
};

}  // namespace ostrel
