#include "platform/settings.h"

#include <cstdlib>
#include <map>

namespace platform {
namespace {
// Overrides set by ScopedSetting; an entry holding nullopt hides the environment value.
std::map<std::string, std::optional<std::string>, std::less<>>& Overrides() {
  static std::map<std::string, std::optional<std::string>, std::less<>> m;
  return m;
}
}  // namespace

std::optional<std::string> Setting(std::string_view name) {
  auto& o = Overrides();
  if (auto it = o.find(name); it != o.end()) return it->second;
  const char* v = std::getenv(std::string(name).c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

std::string SettingOr(std::string_view name, std::string_view fallback) {
  auto v = Setting(name);
  return v ? *v : std::string(fallback);
}

long SettingInt(std::string_view name, long fallback) {
  auto v = Setting(name);
  if (!v || v->empty()) return fallback;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  return (end && *end == '\0') ? n : fallback;
}

ScopedSetting::ScopedSetting(std::string name, std::optional<std::string> value)
    : name_(std::move(name)) {
  auto& o = Overrides();
  auto it = o.find(name_);
  had_ = it != o.end();
  if (had_) old_ = it->second;
  o[name_] = std::move(value);
}

ScopedSetting::~ScopedSetting() {
  auto& o = Overrides();
  if (had_)
    o[name_] = old_;
  else
    o.erase(name_);
}

}  // namespace platform
