/*
 * Numbers each analytics event, appends it to a file and keeps the latest ones in memory. Append
 * does all the recording, while Since lets a reader poll with the mark it got last time. Sequence
 * numbers go on rising when old entries are dropped, so marks stay valid.
 */
#include "AnalyticsRecord.h"

#include <fstream>
#include <string>

#include "ServiceClock.h"
#include "Services.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace wt {

std::shared_ptr<AnalyticsRecord> AnalyticsRecord::CreateDefault() { return std::make_shared<AnalyticsRecord>(); }

std::shared_ptr<AnalyticsRecord> AnalyticsRecord::Shared() {
    // Called first so that a record is installed by the time Find looks for it.
    Services::Get<AnalyticsRecord>();
    return Services::Find<AnalyticsRecord>();
}

void AnalyticsRecord::Append(std::string service, std::string name, nlohmann::json parameters) {
    // count() before the push is the new entry's seq, so numbering starts at 0 without gaps.
    Entry entry{count(), ServiceClock::Format(ServiceClock::Now()), std::move(service), std::move(name),
                std::move(parameters)};
    // Must come before the push, which moves the entry's contents away.
    WriteLine(entry);
    entries_.push_back(std::move(entry));
    if (entries_.size() > kKept) {
        entries_.pop_front();
        ++firstSeq_;
    }
}

std::vector<AnalyticsRecord::Entry> AnalyticsRecord::Since(std::uint64_t mark, std::uint64_t* next) const {
    if (next) *next = count();
    if (mark >= count()) return {};
    // After 350 appends firstSeq_ is 50: mark 320 gives index 270 and 30 entries, while mark 10
    // has been dropped and gives all 300.
    const std::uint64_t from = mark < firstSeq_ ? 0 : mark - firstSeq_;
    return {entries_.begin() + static_cast<std::ptrdiff_t>(from), entries_.end()};
}

nlohmann::json AnalyticsRecord::ToJson(const Entry& e) {
    return {{"seq", e.seq}, {"time", e.time}, {"service", e.service}, {"name", e.name}, {"parameters", e.parameters}};
}

void AnalyticsRecord::WriteLine(const Entry& entry) {
    if (!Engine::exists()) return;
    const auto file = Application::persistentDataPath() / kFileName;
    auto text = [](const nlohmann::json& j) {
        // With replace, invalid UTF-8 becomes a replacement character; the default handler would
        // throw.
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    // Written field by field: a person reads the file, and seq, service and name lead.
    std::string line = "{\"seq\":" + std::to_string(entry.seq) + ",\"time\":" + text(entry.time) +
                       ",\"service\":" + text(entry.service) + ",\"name\":" + text(entry.name) +
                       ",\"parameters\":" + text(entry.parameters) + "}";
    std::ofstream out(file, std::ios::app);
    // Opened per line and flushed at once, so a crash loses nothing already sent.
    out << line << '\n';
    out.flush();
    if (out.good()) return;
    // The game goes on without the file; one line says so.
    if (!writeFailed_)
        Debug::LogWarning("Analytics record: cannot append to " + file.string() +
                          "; make the data folder writable (or pick another with --data-dir)");
    writeFailed_ = true;
}

} // namespace wt
