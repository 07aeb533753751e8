/*
 * Answers settings lookups through a supplied function; an unset function or an empty value yields
 * the fallback, so empty means missing.
 */
#include "BuildSettings.h"

namespace wt {

std::shared_ptr<BuildSettings> BuildSettings::CreateDefault() {
    return std::make_shared<BuildSettings>([](std::string_view) { return std::string(); });
}

std::string BuildSettings::GetString(std::string_view key, std::string_view fallback) const {
    std::string value = lookup_ ? lookup_(key) : std::string();
    return value.empty() ? std::string(fallback) : value;
}

} // namespace wt
