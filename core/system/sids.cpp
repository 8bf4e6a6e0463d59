#include "core/system/sids.h"

#include <windows.h>

#include <sddl.h>

#include "platform/text.h"
#include "platform/win32/tokens.h"

namespace ZURARADir {

bool IsSidText(const std::wstring& text) {
    platform::LocalMemory<PSID> sid;
    if (!ConvertStringSidToSidW(text.c_str(), platform::Out(sid))) {
        return false;
    }
    constexpr std::size_t kShortNameLength = 2;
    if (text.size() == kShortNameLength) {
        return true;
    }
    // The conversion stops at a null character, and need not mind what follows the SID.
    std::wstring standard;
    return platform::GetSidString(standard, sid.get()) == ERROR_SUCCESS &&
           platform::ToLower(standard) == platform::ToLower(text);
}

}  // namespace ZURARADir
