// The second page of the news: one notice, with its article built block by block.
#pragma once

#include <functional>
#include <string>

#include "data/api/models/home_models.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class InformationTitleCell;
class ScrollRect;

class InformationDetailPage : public Component {
  OSTREL_COMPONENT(InformationDetailPage, Component)

 public:
  // Marks the notice as read. An article that is still being built is given up.
  Task<> SetData(Row<InformationModel> informationData);

  std::function<void()> OnClickBackCallback;

 private:
  Task<> CreateContent(std::string content, CancellationToken token);
  void OnClickBack();

  Ref<InformationTitleCell> _titleCell;
  Ref<ScrollRect> _scroll;
  Ref<Node> _contentRoot;
  CancellationSource _build;
};

}  // namespace ostrel
