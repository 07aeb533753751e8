#pragma once

#include <string>

namespace wt {

// The build's outside links, set at start-up from the settings file.
class StoreLinks {
public:
    static inline std::string privacyPolicyLink;
    static inline std::string storeLinkPrefix;
    static inline std::string applicationIdentifier;

    static std::string StorePage() { return storeLinkPrefix + applicationIdentifier; }
};

} // namespace wt
