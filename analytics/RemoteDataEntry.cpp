/*
 * Registers an entry's fields by name and copies a fetched value into the one field that the
 * entry's type selects, leaving the other value fields as they were.
 */
#include "RemoteDataEntry.h"

#include <cmath>
#include <limits>

#include "services/ConfigValue.h"
#include "services/RemoteValueError.h"

namespace wt {

void RemoteDataEntry::Describe(TypeBuilder<RemoteDataEntry>& t) {
    t.Field("name", &RemoteDataEntry::name);
    t.Field("type", &RemoteDataEntry::type);
    t.Field("DefaultValue_Number", &RemoteDataEntry::DefaultValue_Number);
    t.Field("DefaultValue_String", &RemoteDataEntry::DefaultValue_String);
    t.Field("DefaultValue_Boolean", &RemoteDataEntry::DefaultValue_Boolean);
    t.Field("DefaultValue_Json", &RemoteDataEntry::DefaultValue_Json);
}

void RemoteDataEntry::Fill(const ConfigValue& value) {
    switch (type) {
    case DataType::NUMBER: {
        // The fraction is dropped towards zero before the range check, so 3.9 is stored as 3 and
        // 2147483647.9 still passes as 2147483647.
        const double whole = std::trunc(value.DoubleValue());
        // Converting a real beyond the 32-bit range is undefined: such a value cannot be read.
        if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
            throw RemoteValueError("Remote value of " + name + " is beyond the range of a 32-bit whole number");
        DefaultValue_Number = static_cast<std::int32_t>(whole);
        return;
    }
    case DataType::STRING: DefaultValue_String = value.StringValue(); return;
    case DataType::BOOLEAN: DefaultValue_Boolean = value.BooleanValue(); return;
    // No parsing happens here: the text is kept as StringValue gives it, in a field apart from
    // plain strings.
    case DataType::JSON: DefaultValue_Json = value.StringValue(); return;
    }
}

} // namespace wt
