// The card menu, which the home page and the global menu open over the page.
#pragma once

namespace ostrel {

void OpenCardTop();

}  // namespace ostrel
