#include "platform/accounts.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cwchar>
#include <new>

#include "platform/posix/descriptor.h"
#include "platform/posix/errors.h"
#include "platform/posix/fingerprint.h"
#include "platform/posix/user_database.h"
#include "platform/text.h"

namespace ZURARADir::platform {
namespace {

constexpr uid_t kRoot = 0;
constexpr wchar_t kLocalSystemSid[] = L"S-1-5-18";

/// What the functions below throw in place of a text.
using Failure = FileError;

template <class Function>
Win32Error Assign(std::wstring& text, Function make) {
    try {
        text = make();
        return kErrorSuccess;
    } catch (const Failure& failure) {
        return failure.Code();
    } catch (const std::bad_alloc&) {
        return kErrorOutOfMemory;
    }
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    Check(gethostname(name, sizeof name) == 0);
    return name;
}

std::wstring ComputerName() {
    const std::string host = HostName();
    return FromUtf8(host.substr(0, host.find('.')));
}

/// Only a machine without an id goes by its name. Failing to read one must not change who we are.
std::string MachineId() {
    constexpr std::size_t kIdLength = 32;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const Descriptor file = Descriptor::Open(path, O_RDONLY);
        Check(file || errno == ENOENT);
        if (file && SizeOf(file.Get()) >= kIdLength) {
            std::string id(kIdLength, '\0');
            Check(ReadAt(file.Get(), 0, std::as_writable_bytes(std::span(id))));
            return id;
        }
    }
    return HostName();
}

std::wstring MachineSid() {
    // An array has no destructor, so it is still there while the process exits.
    static const auto sid = [] {
        const auto words = Fingerprint("QORRVArc machine " + MachineId());
        std::array<wchar_t, sizeof "S-1-5-21-4294967295-4294967295-4294967295"> text = {};
        std::swprintf(text.data(), text.size(), L"S-1-5-21-%u-%u-%u", words[0], words[1], words[2]);
        return text;
    }();
    return sid.data();
}

std::wstring SidOf(uid_t user) {
    return user == kRoot ? kLocalSystemSid : MachineSid() + L'-' + FromUtf8(std::to_string(user));
}

std::optional<uid_t> UserOf(const std::wstring& sid) {
    const std::string last = ToUtf8(sid.substr(sid.rfind(L'-') + 1));
    uid_t user = kRoot;
    if (sid != kLocalSystemSid) {
        std::from_chars(last.data(), last.data() + last.size(), user);
    }
    return sid == SidOf(user) ? std::optional(user) : std::nullopt;
}

std::wstring NameOf(uid_t user) {
    const auto entry = FindUser(user);
    if (!entry) {
        throw Failure(kErrorNoneMapped);
    }
    return FromUtf8(entry->name);
}

std::wstring QualifiedNameOf(uid_t user) {
    return ComputerName() + L'\\' + NameOf(user);
}

/// "S-1" and at least two more numbers, each after a dash.
bool IsSid(std::wstring_view text) {
    return text.starts_with(L"S-1-") && !text.ends_with(L'-') &&
           std::ranges::count(text, L'-') >= 3 && text.find(L"--") == text.npos &&
           text.find_first_not_of(L"0123456789-", 1) == text.npos;
}

}  // namespace

Win32Error GetUserSidString(std::wstring& sid) {
    return Assign(sid, [] { return SidOf(geteuid()); });
}

Win32Error GetMachineSidString(std::wstring& sid) {
    return Assign(sid, MachineSid);
}

Win32Error GetComputerNameString(std::wstring& name) {
    return Assign(name, ComputerName);
}

Win32Error GetUserNameString(std::wstring& name) {
    return Assign(name, [] { return NameOf(geteuid()); });
}

Win32Error GetUserNameExString(std::uint32_t format, std::wstring& name) {
    if (format != kNameSamCompatible) {
        return kErrorNoneMapped;
    }
    return Assign(name, [] { return QualifiedNameOf(geteuid()); });
}

bool IsLocalSystem() {
    return geteuid() == kRoot;
}

HResult GetAccountNameFromSid(const std::wstring& sid, std::wstring& name, bool domainOnly) {
    if (!IsSid(sid)) {
        return ToHResult(kErrorInvalidSid);
    }
    try {
        const std::optional<uid_t> user = UserOf(sid);
        if (!user && sid != MachineSid()) {
            return ToHResult(kErrorNoneMapped);
        }
        if (user.has_value() == domainOnly) {
            return kFail;
        }
        name = user ? QualifiedNameOf(*user) : ComputerName();
        return kOk;
    } catch (const Failure& failure) {
        return ToHResult(failure.Code());
    }
}

}  // namespace ZURARADir::platform
