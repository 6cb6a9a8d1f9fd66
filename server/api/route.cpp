#include "server/api/route.h"

#include <map>
#include <stdexcept>

namespace ostrel::server {
namespace {

std::map<std::string_view, const Route*>& Routes() {
  static std::map<std::string_view, const Route*> routes;
  return routes;
}

}  // namespace

const Route* Route::Find(std::string_view path) {
  const auto found = Routes().find(path);
  return found == Routes().end() ? nullptr : found->second;
}

std::vector<std::string_view> Route::Paths() {
  std::vector<std::string_view> paths;
  for (const auto& [path, route] : Routes()) paths.push_back(path);
  return paths;
}

void Route::ReadBody(std::string_view json, const JsonType& type, void* body) {
  try {
    if (!json.empty()) ReadJson(json, type, body);
  } catch (const JsonError& error) {
    throw Refusal(ResultCode::kBadRequest, error.what());
  }
}

void Route::Register(std::string_view path) const {
  if (!Routes().emplace(path, this).second) {
    throw std::logic_error("two handlers serve " + std::string(path));
  }
}

}  // namespace ostrel::server
