#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/FieldCodec.h"
#include "engine/TypeBuilder.h"

namespace wt {

class ConfigValue;

// One remote key of the monetisation framework's remote data, with its type and its
// latest known value: the value fields start as the defaults and a fetch overwrites them.
class RemoteDataEntry {
public:
    enum class DataType { NUMBER = 0, STRING = 1, BOOLEAN = 2, JSON = 3 };
    using RemoteEvent = Event<RemoteDataEntry&>;

    std::string name;
    DataType type = DataType::NUMBER;
    std::int32_t DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    // Raised with the entry after it was filled; entries without one announce nothing.
    std::shared_ptr<RemoteEvent> onFetched;

    // Stores the value in the field of the entry's type. Throws RemoteValueError when it
    // cannot be read as that type (a NUMBER beyond 32 bits included); nothing changes then.
    void Fill(const ConfigValue& value);

    static void Describe(TypeBuilder<RemoteDataEntry>& t);
};

// The manager's list holds entries that its own fields point at too.
template <>
struct FieldCodec<std::shared_ptr<RemoteDataEntry>> {
    static nlohmann::json Write(const std::shared_ptr<RemoteDataEntry>& entry) {
        return entry ? FieldCodec<RemoteDataEntry>::Write(*entry) : nlohmann::json(nullptr);
    }
    static void Read(std::shared_ptr<RemoteDataEntry>& entry, const nlohmann::json& j, const RefResolver& refs) {
        if (j.is_null()) {
            entry = nullptr;
            return;
        }
        auto read = std::make_shared<RemoteDataEntry>();
        FieldCodec<RemoteDataEntry>::Read(*read, j, refs);
        entry = std::move(read);
    }
};

} // namespace wt
