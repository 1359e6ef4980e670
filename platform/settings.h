// The TVT_ settings: every platform setting is read through here, so that a test can set
// one and put it back (ScopedSetting).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> Setting(std::string_view name);
std::string SettingOr(std::string_view name, std::string_view fallback);
long SettingInt(std::string_view name, long fallback);

// Overrides a setting (or hides it with std::nullopt) for its lifetime.
class ScopedSetting {
 public:
  ScopedSetting(std::string name, std::optional<std::string> value);
  ~ScopedSetting();
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string name_;
  bool had_;
  std::optional<std::string> old_;
};

}  // namespace platform
