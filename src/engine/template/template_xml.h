// Reads the XML of a template or of the theme.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/element.h"

namespace ostrel {

// Returns the root element. Text inside an element becomes its attribute `text`.
Element ParseTemplateXml(std::string_view xml, const std::string& file);

}  // namespace ostrel
