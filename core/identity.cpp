#include "core/identity.h"

#include <map>
#include <mutex>

#include "platform/accounts.h"

namespace ZURARADir {
namespace {

std::wstring TextFrom(platform::Win32Error (*read)(std::wstring&)) {
    std::wstring text;
    return read(text) == platform::kErrorSuccess ? text : L"";
}

std::wstring NameOfSid(const std::wstring& sid, bool domainOnly) {
    std::wstring name;
    const bool found =
        !sid.empty() && platform::GetAccountNameFromSid(sid, name, domainOnly) == platform::kOk;
    return found ? name : L"";
}

struct KnownIdentities {
    std::mutex mutex;
    std::map<std::wstring, Identity> byUserSid;
};

}  // namespace

Identity Identity::Current() {
    // Never destroyed: a caller's static objects may make data sets while the process ends.
    static auto& known = *new KnownIdentities;
    const std::wstring sid = GetCurrentUserSid();
    const std::scoped_lock lock(known.mutex);
    auto found = known.byUserSid.find(sid);
    if (found == known.byUserSid.end()) {
        const Identity current = {GetCurrentMachineSid(), GetCurrentComputerName(), sid,
                                  GetCurrentUserName()};
        found = known.byUserSid.emplace(sid, current).first;
    }
    return found->second;
}

Identity Identity::Of(const std::wstring& machineSid, const std::wstring& userSid) {
    return {machineSid, GetComputerNameOfMachineSid(machineSid), userSid,
            GetAccountNameOfUserSid(userSid)};
}

std::wstring GetCurrentUserSid() {
    return TextFrom(platform::GetUserSidString);
}

std::wstring GetCurrentMachineSid() {
    return TextFrom(platform::GetMachineSidString);
}

std::wstring GetCurrentUserName() {
    std::wstring name;
    const bool found = platform::GetUserNameExString(platform::kNameSamCompatible, name) ==
                       platform::kErrorSuccess;
    return found ? name : TextFrom(platform::GetUserNameString);
}

std::wstring GetCurrentComputerName() {
    return TextFrom(platform::GetComputerNameString);
}

std::wstring GetAccountNameOfUserSid(const std::wstring& sid) {
    return NameOfSid(sid, false);
}

std::wstring GetComputerNameOfMachineSid(const std::wstring& sid) {
    return NameOfSid(sid, true);
}

}  // namespace ZURARADir
