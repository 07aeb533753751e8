/*
 * Serves made-up native adverts according to steerable options. A fetch is counted, its advert is
 * built from the current options, and the answer is posted to the main thread queue after the
 * latency. Booking an impression is a separate call that stores the tag and returns what it
 * earned.
 */
#include "SandboxNativeAds.h"

#include <stdexcept>

#include "MainThreadQueue.h"

namespace wt {

std::shared_ptr<NativeAdService> NativeAdService::CreateDefault() { return std::make_shared<SandboxNativeAds>(); }

SandboxNativeAds::Fill SandboxNativeAds::FillFromName(const std::string& name) {
    if (name == "icon") return Fill::Icon;
    if (name == "noicon") return Fill::NoIcon;
    if (name == "none") return Fill::None;
    throw std::invalid_argument("\"fill\" must be icon, noicon or none");
}

// The inverse of FillFromName, so a name written by StateJson can be given back to ApplyJson.
std::string SandboxNativeAds::FillName(Fill fill) {
    switch (fill) {
    case Fill::Icon: return "icon";
    case Fill::NoIcon: return "noicon";
    case Fill::None: break;
    }
    return "none";
}

void SandboxNativeAds::ApplyJson(Options& options, const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("native advert knobs must be an object");
    // All changes go to a copy that replaces the options only after the whole object has passed.
    // With a good "title" and a bad "fill", neither is applied.
    Options o = options;
    auto text = [&](const std::string& key) {
        if (!j.at(key).is_string()) throw std::invalid_argument("\"" + key + "\" must be text");
        return j.at(key).get<std::string>();
    };
    // Zero is accepted: no wait, or an impression that earns nothing.
    auto amount = [&](const std::string& key) {
        if (!j.at(key).is_number() || j.at(key).get<double>() < 0)
            throw std::invalid_argument("\"" + key + "\" must be a number, not negative");
        return j.at(key).get<double>();
    };
    // Every key must be known. "cmd" is let through without effect, so a command object can be
    // passed in whole.
    for (const auto& [key, value] : j.items()) {
        if (key == "fill")
            o.fill = FillFromName(text(key));
        else if (key == "latencySeconds")
            o.latencySeconds = amount(key);
        else if (key == "revenue")
            o.revenue = amount(key);
        else if (key == "network")
            o.network = text(key);
        else if (key == "title")
            o.title = text(key);
        else if (key != "cmd")
            throw std::invalid_argument("unknown native advert knob \"" + key + "\"");
    }
    options = std::move(o);
}

std::optional<NativeAd> SandboxNativeAds::Advert() const {
    if (options_.fill == Fill::None) return std::nullopt;
    // An advert without an icon has an empty sprite name, while no fill at all is nullopt.
    return NativeAd{options_.title, options_.fill == Fill::Icon ? kIconSprite : "", kPictureSprite};
}

// The tag does not affect the answer. The latency is also read now, so changing options later
// leaves a fetch under way as it was.
void SandboxNativeAds::FetchAd(const std::string&, Answer answer) {
    ++fetches_;
    // The fill is decided when the request goes out, as the network would.
    MainThreadQueue::Current().Post(options_.latencySeconds,
                                    [advert = Advert(), answer = std::move(answer)] { answer(advert); });
}

AdInfo SandboxNativeAds::RecordImpression(const std::string& adTag) {
    impressions_.push_back(adTag);
    // Network and revenue are taken from the options at booking time, not from when the advert was
    // fetched.
    return AdInfo{options_.network, adTag, "NATIVE", options_.revenue};
}

nlohmann::json SandboxNativeAds::StateJson() const {
    return {{"fill", FillName(options_.fill)},
            {"latencySeconds", options_.latencySeconds},
            {"revenue", options_.revenue},
            {"fetches", fetches_},
            {"impressions", impressions_}};
}

} // namespace wt
