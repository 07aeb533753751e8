#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// What the game sent to its analytics and attribution services, in order: the latest
// kKept kept in memory for the driver (a long session's memory stays flat) and all appended, one JSON line each, to "analytics.jsonl" in the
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
    static constexpr std::size_t kKept = 300;

    static std::shared_ptr<AnalyticsRecord> CreateDefault();
    // The record the services share: the installed one, or a new one installed now.
    static std::shared_ptr<AnalyticsRecord> Shared();

    void Append(std::string service, std::string name, nlohmann::json parameters);
    // Entries from mark onwards (as far as they are still kept), and the mark after the last one.
    std::vector<Entry> Since(std::uint64_t mark, std::uint64_t* next) const;
    // Entries recorded in this run.
    std::uint64_t count() const { return firstSeq_ + entries_.size(); }

    static nlohmann::json ToJson(const Entry& entry);

private:
    void WriteLine(const Entry& entry);

    std::deque<Entry> entries_;
    std::uint64_t firstSeq_ = 0; // seq of entries_.front()
    bool writeFailed_ = false;
};

} // namespace wt
