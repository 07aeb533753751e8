#pragma once

#include <string>

#include "engine/Event.h"

namespace wt {

// One open native alert: a title, a message and one dismiss button. Dismissed raises
// onDismissed once; a second dismiss does nothing.
class NativeAlert {
public:
    NativeAlert(std::string title, std::string message, std::string button)
        : title_(std::move(title)), message_(std::move(message)), button_(std::move(button)) {}

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::string& button() const { return button_; }
    bool isOpen() const { return open_; }

    void Dismiss() {
        if (!open_) return;
        open_ = false;
        onDismissed.Invoke();
    }

    Event<> onDismissed;

private:
    std::string title_;
    std::string message_;
    std::string button_;
    bool open_ = true;
};

} // namespace wt
