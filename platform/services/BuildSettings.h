#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace wt {

// The build settings (store links, identifiers, SDK key, ad unit ids) as the program
// read them from its settings file and environment; never compiled into the source.
class BuildSettings {
public:
    using Lookup = std::function<std::string(std::string_view key)>;

    // No settings file: every key is empty.
    static std::shared_ptr<BuildSettings> CreateDefault();

    explicit BuildSettings(Lookup lookup) : lookup_(std::move(lookup)) {}

    std::string GetString(std::string_view key, std::string_view fallback = "") const;

private:
    Lookup lookup_;
};

} // namespace wt
