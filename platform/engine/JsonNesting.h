#pragma once

#include <string>
#include <string_view>

namespace wt {

// nlohmann's parser is iterative, but copying, comparing and walking a parsed value recurse once
// per level: text from outside is measured before it is parsed, so a hostile file or line cannot
// overflow the stack.
class JsonNesting {
public:
    // Deeper than any command, account, settings or remote payload of ours needs.
    static constexpr int kOutsideInputDepth = 64;
    // Authored scenes nest objects within children lists, each a level of its own.
    static constexpr int kContentDepth = 256;

    // True when arrays and objects (strings aside) nest more than limit levels deep.
    static bool DeeperThan(std::string_view text, int limit);
    // The refusal every reader gives: "it nests deeper than N levels".
    static std::string Refusal(int limit);
};

} // namespace wt
