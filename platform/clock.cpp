#include "platform/clock.h"

#include <cstdio>

#include "platform/text.h"

namespace ZURARADir::platform {

HResult GetUtcTimeString(std::wstring& text, std::chrono::system_clock::time_point time) noexcept {
    using namespace std::chrono;
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));

    char buffer[64];
    std::snprintf(
        buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d", int{date.year()},
        unsigned{date.month()}, unsigned{date.day()}, static_cast<int>(clock.hours().count()),
        static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
        static_cast<int>(clock.subseconds().count()));
    try {
        text = FromUtf8(buffer);
        return kOk;
    } catch (...) {
        return kFail;
    }
}

}  // namespace ZURARADir::platform
