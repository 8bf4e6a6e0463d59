#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/support/archives.h"

/// The getters of the data sets, with their outputs as text, so that tables can state them.
namespace ZURARADir::test {

inline constexpr std::uint32_t kCkoPublicKey = 2;
inline constexpr std::uint32_t kCkoPrivateKey = 3;
inline constexpr std::uint32_t kCkaLabel = 0x0003;
inline constexpr std::uint32_t kCkaValue = 0x0011;
inline constexpr std::uint32_t kCkaEncrypt = 0x0104;
inline constexpr std::uint32_t kCkaSign = 0x0108;

/// Bytes for a setter, from their hexadecimal digits.
Bytes Hex(std::string_view digits);

/// The result of a getter and its outputs in order, such as `'text' 7 [0AFF] null true`. A buffer
/// and its length count as one output. One that the getter has not touched is `'stale'`, 99 or
/// `stale`.
struct Answer {
    ARC_RESULT result;
    std::string outputs;

    bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Answer& answer);

using Fields = std::map<std::string, Answer>;

/// What the getters of a record say, by the name of the field. Lists are asked for the entries that
/// the samples have.
Fields FieldsOf(const CRVDataRecord& record);

}  // namespace ZURARADir::test
