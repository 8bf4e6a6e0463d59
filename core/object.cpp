#include "core/object.h"

#include "core/support.h"

namespace ZURARADir {

void CRVObject2::SetMachineSid(const std::wstring& sid) {
    identity_.machineSid = sid;
    SetMachineName(GetComputerNameOfMachineSid(sid));
}

void CRVObject2::SetUserSid(const std::wstring& sid) {
    identity_.userSid = sid;
    SetUserName(GetAccountNameOfUserSid(sid));
}

ARC_RESULT CRVObject2::SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                                    std::uint32_t creationDisposition) {
    flags_ = flags;
    desiredAccess_ = desiredAccess;
    creationDisposition_ = creationDisposition;
    return ARC_S_OK;
}

ARC_RESULT CRVObject2::GetOpAttribs(std::uint32_t& flags, std::uint32_t& desiredAccess,
                                    std::uint32_t& creationDisposition) const {
    flags = flags_;
    desiredAccess = desiredAccess_;
    creationDisposition = creationDisposition_;
    return ARC_S_OK;
}

bool CRVObject2::Supports(const std::wstring& version) const {
    return CompareVersions(GetMaxVersion(), version, false) <= 0;
}

}  // namespace ZURARADir
