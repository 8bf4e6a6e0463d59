#include "qorrvarc/object.h"

#include <utility>

#include "core/errors.h"
#include "core/object.h"

namespace ZURARADir {

CRVBaseObject::~CRVBaseObject() = default;

CRVObject::CRVObject() = default;
CRVObject::CRVObject(CRVObject2* object) : object_(object) {}
CRVObject::CRVObject(CRVObject&& other) noexcept = default;
CRVObject& CRVObject::operator=(CRVObject&& other) noexcept = default;
CRVObject::~CRVObject() = default;

CRVObject2& CRVObject::Object() const {
    Require(object_ != nullptr, ARC_E_FAILED);
    return *object_;
}

void CRVObject::SetMachineSid(const std::wstring& sid) {
    Object().SetMachineSid(sid);
}

std::wstring CRVObject::GetMachineSid() const {
    return Object().GetMachineSid();
}

void CRVObject::SetMachineName(const std::wstring& name) {
    Object().SetMachineName(name);
}

std::wstring CRVObject::GetMachineName() const {
    return Object().GetMachineName();
}

void CRVObject::SetUserSid(const std::wstring& sid) {
    Object().SetUserSid(sid);
}

std::wstring CRVObject::GetUserSid() const {
    return Object().GetUserSid();
}

void CRVObject::SetUserName(const std::wstring& name) {
    Object().SetUserName(name);
}

std::wstring CRVObject::GetUserName() const {
    return Object().GetUserName();
}

void CRVObject::SetVersion(const std::wstring& version) {
    Object().SetVersion(version);
}

std::wstring CRVObject::GetVersion() const {
    return Object().GetVersion();
}

ARC_RESULT CRVObject::SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                                   std::uint32_t creationDisposition) {
    return Object().SetOpAttribs(flags, desiredAccess, creationDisposition);
}

ARC_RESULT CRVObject::GetOpAttribs(std::uint32_t& flags, std::uint32_t& desiredAccess,
                                   std::uint32_t& creationDisposition) {
    return Object().GetOpAttribs(flags, desiredAccess, creationDisposition);
}

std::wstring CRVObject::GetMaxVersion() const {
    return Object().GetMaxVersion();
}

CRVArcSyncObject::CRVArcSyncObject(CRVObject* object) : object_(object) {
    if (object_) {
        object_->GetOpAttribs(flags_, desiredAccess_, creationDisposition_);
    }
}

CRVArcSyncObject::~CRVArcSyncObject() {
    Restore();
}

CRVArcSyncObject::CRVArcSyncObject(CRVArcSyncObject&& other) noexcept {
    *this = std::move(other);
}

CRVArcSyncObject& CRVArcSyncObject::operator=(CRVArcSyncObject&& other) noexcept {
    if (this != &other) {
        Restore();
        object_ = std::exchange(other.object_, nullptr);
        flags_ = other.flags_;
        desiredAccess_ = other.desiredAccess_;
        creationDisposition_ = other.creationDisposition_;
    }
    return *this;
}

ARC_RESULT CRVArcSyncObject::ApplySettings(std::uint32_t flags, std::uint32_t desiredAccess,
                                           std::uint32_t creationDisposition) {
    return object_ ? object_->SetOpAttribs(flags, desiredAccess, creationDisposition)
                   : ARC_E_FAILED;
}

void CRVArcSyncObject::Restore() noexcept {
    // The facade throws if it has lost its archive to the manager meanwhile.
    Guarded([&] { return ApplySettings(flags_, desiredAccess_, creationDisposition_); });
}

}  // namespace ZURARADir
