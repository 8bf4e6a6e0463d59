#pragma once

#include <type_traits>

#include "platform/status.h"
#include "qorrvarc/result.h"

namespace ZURARADir {

/// Throws a CRVArcError* with the code.
[[noreturn]] void Fail(ARC_RESULT code);

inline void Require(bool condition, ARC_RESULT otherwise) {
    if (!condition) {
        Fail(otherwise);
    }
}

/// Raises any result but success.
inline void Check(ARC_RESULT result) {
    Require(result == ARC_S_OK, result);
}

inline ARC_RESULT FoundIf(bool present) {
    return present ? ARC_S_OK : ARC_E_NOT_FOUND;
}

/// What a catch boundary makes of the exceptions that carry no code of their own.
struct Boundary {
    ARC_RESULT outOfMemory;
    ARC_RESULT other;
};

inline constexpr Boundary kUsualBoundary = {ARC_E_OUT_OF_MEMORY, ARC_E_UNEXPECTED};
inline constexpr Boundary kElseUnexpected = {ARC_E_UNEXPECTED, ARC_E_UNEXPECTED};
inline constexpr Boundary kElseFailed = {ARC_E_FAILED, ARC_E_FAILED};
inline constexpr Boundary kHResultBoundary = {platform::kUnexpected, platform::kUnexpected};

/// For a handler. It deletes a CRVArcError, and takes text that XML cannot carry for an invalid
/// argument.
ARC_RESULT CodeOfCurrentException(Boundary boundary) noexcept;

/// The catch boundary of an operation: the result of the body, success if it has none, or the code
/// of what it throws.
template <class Body>
ARC_RESULT Guarded(Boundary boundary, const Body& body) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return ARC_S_OK;
        } else {
            return body();
        }
    } catch (...) {
        return CodeOfCurrentException(boundary);
    }
}

template <class Body>
ARC_RESULT Guarded(const Body& body) noexcept {
    return Guarded(kUsualBoundary, body);
}

}  // namespace ZURARADir
