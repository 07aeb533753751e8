/*
 * Measures bracket depth in one pass over the raw text, without parsing it or checking that
 * brackets match.
 */
#include "JsonNesting.h"

namespace wt {

bool JsonNesting::DeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, "[[" passes and the third "[" returns true.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string JsonNesting::Refusal(int limit) { return "it nests deeper than " + std::to_string(limit) + " levels"; }

} // namespace wt
