/*
 * One atomic flag decides who parses: whichever of Run, get and Cancel sets it first has the
 * claim, and the parse runs at most once. Its result or exception reaches get through the future.
 */
#include "ContentRead.h"

#include <utility>

namespace wt {

ContentRead::ContentRead(std::function<nlohmann::json()> parse) : state_(std::make_shared<State>()) {
    state_->parse = std::packaged_task<nlohmann::json()>(std::move(parse));
    state_->result = state_->parse.get_future();
}

nlohmann::json ContentRead::get() {
    // The handle gives up its state, so it is no longer valid afterwards; the local pointer keeps
    // the state alive during the wait.
    std::shared_ptr<State> state = std::exchange(state_, nullptr);
    if (!state->claimed.exchange(true)) state->parse();
    return state->result.get();
}

void ContentRead::Run() {
    if (!state_->claimed.exchange(true)) state_->parse();
}

bool ContentRead::Cancel() { return !state_->claimed.exchange(true); }

} // namespace wt
