#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qorrvarc/codes.h"
#include "qorrvarc/result.h"

// <windows.h> makes GetUserName a macro. The member keeps its name whichever header comes first.
#pragma push_macro("GetUserName")
#undef GetUserName

namespace ZURARADir {

class CRVObject2;

/// The root of the exported classes, through which any of them can be deleted.
class QORRVARC_API CRVBaseObject {
public:
    CRVBaseObject() = default;
    CRVBaseObject(const CRVBaseObject&) = default;
    CRVBaseObject& operator=(const CRVBaseObject&) = default;
    virtual ~CRVBaseObject();
};

/// What archives, stores and data sets have in common: an account, a version and the operation
/// attributes. A facade owns the object behind it, so it can be moved and not copied. One that has
/// no object throws a CRVArcError* with ARC_E_FAILED from every member that needs it.
class QORRVARC_API CRVObject : public CRVBaseObject {
public:
    /// A facade without an object.
    CRVObject();
    ~CRVObject() override;

    /// The account is at first this machine and the calling thread's user. Setting a SID also sets
    /// the name that goes with it, which is empty for a SID that the system does not know.
    virtual void SetMachineSid(const std::wstring& sid);
    virtual std::wstring GetMachineSid() const;
    virtual void SetMachineName(const std::wstring& name);
    virtual std::wstring GetMachineName() const;
    virtual void SetUserSid(const std::wstring& sid);
    virtual std::wstring GetUserSid() const;
    virtual void SetUserName(const std::wstring& name);
    virtual std::wstring GetUserName() const;

    /// The format version of this object, as dotted hexadecimal numbers. Writing an object into a
    /// store or an archive raises that one's version to it. A version without a dot, or newer than
    /// GetMaxVersion in its first two parts, is refused there with ARC_E_INVALID_ARG.
    virtual void SetVersion(const std::wstring& version);
    virtual std::wstring GetVersion() const;

    /// The operation attributes matter for an archive only. It follows ARC_FLAG_RELOAD_ON_CHANGE,
    /// waits for the file's writer when it gains ARC_ACCESS_WRITE, and lets the next one in when it
    /// loses it. After a failure the attributes are as they were.
    virtual ARC_RESULT SetOpAttribs(std::uint32_t flags, std::uint32_t desiredAccess,
                                    std::uint32_t creationDisposition);
    virtual ARC_RESULT GetOpAttribs(std::uint32_t& flags, std::uint32_t& desiredAccess,
                                    std::uint32_t& creationDisposition);

    /// The newest format version that the library handles, "2.0.0.0".
    std::wstring GetMaxVersion() const;

    /// What a call of GetUserName becomes under the macro of <windows.h>.
    std::wstring GetUserNameA() const { return GetUserName(); }
    std::wstring GetUserNameW() const { return GetUserName(); }

protected:
    /// Takes the object over.
    explicit CRVObject(CRVObject2* object);
    CRVObject(CRVObject&& other) noexcept;
    CRVObject& operator=(CRVObject&& other) noexcept;

    /// Throws when there is none.
    CRVObject2& Object() const;

    std::unique_ptr<CRVObject2> object_;
};

/// Changes an object's operation attributes for the length of a scope.
class QORRVARC_API CRVArcSyncObject {
public:
    /// Remembers the attributes of the object, which may be null and must outlive this one.
    explicit CRVArcSyncObject(CRVObject* object);

    /// Puts the remembered attributes back.
    virtual ~CRVArcSyncObject();

    /// The duty to put them back moves along.
    CRVArcSyncObject(CRVArcSyncObject&& other) noexcept;
    CRVArcSyncObject& operator=(CRVArcSyncObject&& other) noexcept;

    /// The result of the object's SetOpAttribs; ARC_E_FAILED without an object.
    ARC_RESULT ApplySettings(std::uint32_t flags, std::uint32_t desiredAccess,
                             std::uint32_t creationDisposition);

private:
    void Restore() noexcept;

    CRVObject* object_ = nullptr;
    std::uint32_t flags_ = 0;
    std::uint32_t desiredAccess_ = ARC_ACCESS_READ;
    std::uint32_t creationDisposition_ = ARC_OPEN_EXISTING;
};

}  // namespace ZURARADir

#pragma pop_macro("GetUserName")
