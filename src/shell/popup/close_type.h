// Why a popup closed.
#pragma once

namespace ostrel {

enum class CloseType { CANCEL, POSITIVE };

}  // namespace ostrel
