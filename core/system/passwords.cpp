#include "core/system/passwords.h"

#include <bit>
#include <vector>

#include "core/system/results.h"

namespace ZURARADir {
namespace {

constexpr int kClassesNeeded = 3;
constexpr wchar_t kWipedUnit = 0x3F3F;

int CountClasses(const std::vector<WORD>& types) {
    unsigned classes = 0;
    bool others = false;
    for (const WORD type : types) {
        classes |= type & (C1_DIGIT | C1_UPPER | C1_LOWER);
        others = others || (type & (C1_DIGIT | C1_ALPHA)) == 0;
    }
    return std::popcount(classes) + (others ? 1 : 0);
}

std::string ToAnsi(const std::wstring& text) {
    const auto convert = [&](char* buffer, int size) {
        return WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), static_cast<int>(text.size()),
                                   buffer, size, nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

std::wstring FromAnsi(const std::string& ansi) {
    // No code page gives more than one unit for a byte.
    std::wstring text(ansi.size(), L'\0');
    const int size = static_cast<int>(ansi.size());
    text.resize(MultiByteToWideChar(CP_THREAD_ACP, 0, ansi.data(), size, text.data(), size));
    return text;
}

}  // namespace

HRESULT CheckCharacterClassMix(const wchar_t* text, int length) {
    if (length <= 0) {
        return S_FALSE;
    }
    return CatchAsHResult([&] {
        std::vector<WORD> types(length);
        if (!GetStringTypeExW(LOCALE_USER_DEFAULT, CT_CTYPE1, text, length, types.data())) {
            return LastFailure();
        }
        return CountClasses(types) >= kClassesNeeded ? S_OK : S_FALSE;
    });
}

HRESULT CheckCharacterClassMix(const std::wstring& text) {
    return CheckCharacterClassMix(text.data(), static_cast<int>(text.size()));
}

HRESULT WipeString(std::wstring& text) noexcept {
    // Volatile, or the compiler may drop the writes to a string that is about to be destroyed.
    for (volatile wchar_t& unit : text) {
        unit = kWipedUnit;
    }
    return S_OK;
}

bool IsAnsiRepresentable(const std::wstring& text) {
    return FromAnsi(ToAnsi(text)) == text;
}

}  // namespace ZURARADir
