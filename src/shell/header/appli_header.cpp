#include "shell/header/appli_header.h"

#include "engine/scene/register.h"

namespace ostrel {

OSTREL_REGISTER(AppliHeader);

}  // namespace ostrel
