#include "platform/text.h"

#include <windows.h>

namespace ZURARADir::platform {

std::wstring ToLower(std::wstring text) {
    CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

}  // namespace ZURARADir::platform
