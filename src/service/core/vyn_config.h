// What every request says about this build. The server knows no other values.
#pragma once

#include <string>

namespace ostrel::VynConfig {

inline std::string GetMarket() {
  return "Google play";
}

inline std::string GetOsType() {
  return "2";
}

}  // namespace ostrel::VynConfig
