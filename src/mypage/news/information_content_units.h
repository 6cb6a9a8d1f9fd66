// The blocks that an article is made of; see data/rules/information_markup.h.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

// The five kinds are known only to their templates.
class BaseInformationContentUnit : public Component {
 public:
  // Takes the block's whole text, with its tag.
  virtual Task<> Initialize(std::string contentText) = 0;
};

}  // namespace ostrel
