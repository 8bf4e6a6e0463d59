#include "core/support.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "core/errors.h"
#include "platform/clock.h"
#include "platform/com.h"
#include "platform/process.h"
#include "platform/text.h"

namespace ZURARADir {
namespace {

/// Takes the next part off a version. One beyond the last is 0.
long long TakeVersionPart(std::wstring_view& version) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::wstring part(version.substr(0, version.find(L'.')));
    version.remove_prefix(std::min(version.size(), part.size() + 1));
    return std::clamp<long long>(std::wcstoll(part.c_str(), nullptr, 16), Limits::min(),
                                 Limits::max());
}

}  // namespace

std::wstring GetUTCTimeStamp() {
    std::wstring text;
    Require(!platform::Failed(platform::GetUtcTimeString(text)), ARC_E_FAILED);
    return text;
}

platform::HResult CreateGuidString(std::wstring& text, bool keepBraces) {
    const platform::HResult result = platform::NewGuid(text);
    if (result == platform::kOk && !keepBraces) {
        text = text.substr(1, text.size() - 2);
    }
    return result;
}

std::wstring NewArchiveUuid() {
    std::wstring text;
    Require(CreateGuidString(text, false) == platform::kOk, ARC_E_FAILED);
    return text;
}

int CompareVersions(const std::wstring& first, const std::wstring& second, bool allParts) {
    Require(first.find(L'.') != first.npos && second.find(L'.') != second.npos, ARC_E_INVALID_ARG);
    std::wstring_view restOfFirst = first;
    std::wstring_view restOfSecond = second;
    for (int parts = allParts ? 4 : 2; parts > 0; --parts) {
        const long long difference = TakeVersionPart(restOfSecond) - TakeVersionPart(restOfFirst);
        if (difference != 0) {
            return difference > 0 ? 1 : -1;
        }
    }
    return 0;
}

int CompareNoCase(const std::wstring& first, const std::wstring& second) {
    int order = 0;
    Check(Guarded(kElseFailed,
                  [&] { order = platform::ToLower(first).compare(platform::ToLower(second)); }));
    return order;
}

bool IsValidCodePointer(const void* pointer) {
    return pointer && platform::IsComInitialized() && platform::IsReadableAddress(pointer);
}

}  // namespace ZURARADir
