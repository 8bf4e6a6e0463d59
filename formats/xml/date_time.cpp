/*
 * Checks the form and ranges of a dateTime text without converting it to a point in time. The
 * reader keeps the unread rest of the text, and each step cuts what it matched off the front, so
 * the steps work only in the order date, time, zone. A failed step ends the chain of conditions,
 * and the reader is then discarded.
 */
#include <algorithm>
#include <chrono>

#include "formats/xml/errors.h"
#include "formats/xml/values.h"

namespace xmlbind {
namespace {

/// Reads -?YYYY-MM-DDThh:mm:ss(.s+)?(Z|[+-]hh:mm)? from the left.
class DateTimeReader {
public:
    explicit DateTimeReader(std::string_view text) : rest_(text) {}

    bool ReadsAll() { return Date() && Take('T') && Time() && Zone() && rest_.empty(); }

private:
    bool Date() {
        Take('-');
        const std::string_view year = Digits();
        int month = 0;
        int day = 0;
        // Digits takes the whole run, so the year may be longer than four digits, but then without
        // a leading zero.
        if (year.size() < 4 || (year.size() > 4 && year[0] == '0') || IsZero(year) || !Take('-') ||
            !Field(month, 12) || !Take('-') || !Field(day, 31)) {
            return false;
        }
        // The last four digits decide whether it is a leap year.
        const std::chrono::year like(xs::Int::Parse(year.substr(year.size() - 4)));
        // Field lets 00 through for month and day; ok() refuses it, along with days such as 02-30.
        // Since 10000 is a multiple of 400, year 12024 has the same calendar as 2024.
        return (like / month / day).ok();
    }

    bool Time() {
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (!Field(hour, 24) || !Take(':') || !Field(minute, 59) || !Take(':') ||
            !Field(second, 59)) {
            return false;
        }
        // A point without digits gives an empty fraction, which fails below, while a missing point
        // counts as zero. Hour 24 passes only as 24:00:00, with any fraction all zeros.
        const std::string_view fraction = Take('.') ? Digits() : "0";
        return !fraction.empty() && (hour < 24 || (minute + second == 0 && IsZero(fraction)));
    }

    bool Zone() {
        if (rest_.empty() || Take('Z')) {
            return true;
        }
        int hours = 0;
        int minutes = 0;
        // The hours are read before the limit for the minutes is chosen: +14:00 passes and +14:01
        // does not.
        return (Take('+') || Take('-')) && Field(hours, 14) && Take(':') &&
               Field(minutes, hours == 14 ? 0 : 59);
    }

    bool Field(int& value, int most) {
        const std::string_view digits = Digits();
        // The size is tested before parsing, so "7" and "007" both fail and Parse sees exactly two
        // digits.
        return digits.size() == 2 && (value = xs::Int::Parse(digits)) <= most;
    }

    std::string_view Digits() {
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        rest_.remove_prefix(digits.size());
        return digits;
    }

    // Leaves the rest untouched when the character is not next, so a caller can ignore the result
    // for an optional sign or try another character.
    bool Take(char character) {
        const bool found = rest_.starts_with(character);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    static bool IsZero(std::string_view digits) {
        return digits.find_first_not_of('0') == digits.npos;
    }

    std::string_view rest_;
};

}  // namespace

DateTimeValue::DateTimeValue(std::string_view text) : text_(TrimBlanks(text)) {
    if (!DateTimeReader(text_).ReadsAll()) {
        throw ConversionException(L"The text is not a valid dateTime.");
    }
}

}  // namespace xmlbind
