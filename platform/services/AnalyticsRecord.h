#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// What the game sent to its analytics and attribution services, in order: kept in
// memory for the driver and appended, one JSON line each, to "analytics.jsonl" in the
// data directory so that a person can read it. The sandboxes of those services share one.
//   {"seq":0,"time":"2025-12-29 23:15:02 UTC","service":"analytics_backend",
//    "name":"ad_impression","parameters":[["ad_platform","AppLovin"],["value",0.25]]}
// Parameters are [name, value] pairs, so their order survives every JSON reader.
class AnalyticsRecord {
public:
    struct Entry {
        std::uint64_t seq = 0;
        std::string time;
        std::string service;
        std::string name;
        nlohmann::json parameters; // [[name, value], ...]
    };

    static constexpr const char* kFileName = "analytics.jsonl";

    static std::shared_ptr<AnalyticsRecord> CreateDefault();
    // The record the services share: the installed one, or a new one installed now.
    static std::shared_ptr<AnalyticsRecord> Shared();

    void Append(std::string service, std::string name, nlohmann::json parameters);
    // Entries from mark onwards, and the mark after the last one.
    std::vector<Entry> Since(std::uint64_t mark, std::uint64_t* next) const;
    // Entries recorded in this run.
    std::uint64_t count() const { return entries_.size(); }

    static nlohmann::json ToJson(const Entry& entry);

private:
    void WriteLine(const Entry& entry);

    std::vector<Entry> entries_;
    bool writeFailed_ = false;
};

} // namespace wt
