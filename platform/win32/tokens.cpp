#include "platform/win32/tokens.h"

#include <sddl.h>

#include <new>

namespace ZURARADir::platform {
namespace {

using Buffer = std::unique_ptr<std::uint8_t[]>;

Buffer NoBuffer(Win32Error reason) {
    SetLastError(reason);
    return nullptr;
}

}  // namespace

Win32Error GetThreadOrProcessToken(UniqueHandle& token) {
    token.reset();
    const auto openThreadToken = [&](bool asSelf) {
        return OpenThreadToken(GetCurrentThread(), TOKEN_READ, asSelf, Out(token));
    };
    BOOL opened = openThreadToken(true);
    if (!opened && GetLastError() == ERROR_ACCESS_DENIED) {
        opened = openThreadToken(false);
    } else if (!opened && GetLastError() == ERROR_NO_TOKEN) {
        opened = OpenProcessToken(GetCurrentProcess(), TOKEN_READ, Out(token));
    }
    return opened ? kErrorSuccess : GetLastError();
}

Buffer GetTokenInformationBuffer(TOKEN_INFORMATION_CLASS informationClass, HANDLE token) noexcept {
    UniqueHandle callersToken;
    if (!token) {
        if (const Win32Error error = GetThreadOrProcessToken(callersToken)) {
            return NoBuffer(error);
        }
        token = callersToken.get();
    }

    DWORD size = 0;
    if (informationClass == TokenSessionId || informationClass == TokenSandBoxInert) {
        size = sizeof(DWORD);
    } else if (!GetTokenInformation(token, informationClass, nullptr, 0, &size) &&
               GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        return nullptr;
    }

    Buffer buffer(new (std::nothrow) std::uint8_t[size]());
    if (!buffer) {
        return NoBuffer(kErrorOutOfMemory);
    }
    if (!GetTokenInformation(token, informationClass, buffer.get(), size, &size)) {
        const Win32Error error = GetLastError();
        buffer.reset();
        return NoBuffer(error);
    }
    return buffer;
}

Win32Error GetSidString(std::wstring& text, PSID sid) {
    LocalMemory<LPWSTR> converted;
    if (!ConvertSidToStringSidW(sid, Out(converted))) {
        return GetLastError();
    }
    text = converted.get();
    return kErrorSuccess;
}

Win32Error GetUserSidString(std::wstring& sid, HANDLE token) {
    const Buffer user = GetTokenInformationBuffer(TokenUser, token);
    if (!user) {
        return GetLastError();
    }
    return GetSidString(sid, reinterpret_cast<const TOKEN_USER*>(user.get())->User.Sid);
}

}  // namespace ZURARADir::platform
