/*
 * Lowercases only the letters A to Z, whatever the locale; other characters pass unchanged.
 */
#include "platform/text.h"

namespace ZURARADir::platform {

std::wstring ToLower(std::wstring text) {
    for (wchar_t& character : text) {
        if (character >= L'A' && character <= L'Z') {
            character += L'a' - L'A';
        }
    }
    return text;
}

}  // namespace ZURARADir::platform
