/*
 * Adds one driver command that changes the review sandbox's outcomes and answers with its state.
 */
#include "RatingCommands.h"

#include <stdexcept>

#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "services/SandboxInAppReview.h"

namespace wt {

void AddRatingCommands(Driver& driver, std::shared_ptr<SandboxInAppReview> review) {
    driver.AddCommand("review.set", [review](const nlohmann::json& c) {
        nlohmann::json steering = c;
        // The rest is read as options, and the command's name is not one.
        steering.erase("cmd");
        try {
            // Read whole before applying, so a bad value changes nothing.
            review->SetOptions(SandboxInAppReview::OptionsFromJson(steering, review->options()));
        } catch (const std::invalid_argument& e) {
            // Rejected values reach the driver as its own error type.
            throw DriverError(e.what());
        }
        return review->StateJson();
    });
}

} // namespace wt
