// The emblem of a player's title: <emblem-unit>.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseAsyncImage;

class EmblemUnit : public Component {
  OSTREL_COMPONENT(EmblemUnit, Component)

 public:
  struct Data {
    // "<emblem id>_<ranking>"; the ranking may be left out, and is not shown.
    std::string emblemData;
  };

  // Does nothing for an empty text, and fails for a part that is no integer.
  Task<> SetData(Data data, CancellationToken ct = {});
  Task<> SetData(int emblemId, int ranking, CancellationToken ct = {});

 private:
  Ref<BaseAsyncImage> _image;
  CancellationSource _cancellation;
};

}  // namespace ostrel
