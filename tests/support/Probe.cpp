/*
 * Writes each step a probe receives into two records, the probe's own list for Count and the
 * shared trace for order between objects, then runs the step's hook while hooks are armed.
 */
#include "Probe.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace wt {
namespace {
bool gHooksArmed = true;
} // namespace

void Probe::ArmHooks(bool armed) { gHooksArmed = armed; }

std::vector<std::string>& Probe::trace() {
    static std::vector<std::string> lines;
    return lines;
}

std::vector<std::string> Probe::Transitions() {
    std::vector<std::string> out;
    for (const std::string& line : trace())
        if (!line.ends_with(".Update") && !line.ends_with(".LateUpdate")) out.push_back(line);
    return out;
}

int Probe::Count(std::string_view step) const {
    return static_cast<int>(std::count(steps_.begin(), steps_.end(), step));
}

// Both records are written before the hook runs, so steps that the hook sets off land after this
// one in the trace.
void Probe::Record(const char* step, const Hook& hook) {
    steps_.emplace_back(step);
    trace().push_back((label.empty() ? gameObject().name() : label) + "." + step);
    // A copy: the hook may replace itself.
    if (!gHooksArmed) return;
    if (Hook run = hook) run(*this);
}

} // namespace wt
