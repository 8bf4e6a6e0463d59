#include "platform/posix/share_modes.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/posix/descriptor.h"

namespace ZURARADir::platform {
namespace {

/// Far beyond any data, each kind of use has one byte that says "somebody does this" and one that
/// says "somebody forbids this". All the locks on them are shared ones, because a descriptor that
/// only reads can take no other; conflicts are found by looking.
constexpr off_t kMarkers = off_t{1} << 62;
constexpr off_t kDone = kMarkers;
constexpr off_t kForbidden = kMarkers + 8;

struct Claim {
    off_t marker;
    off_t opposite;
};

std::vector<Claim> ClaimsOf(FileUse use, FileUse shared) {
    std::vector<Claim> claims;
    for (const FileUse kind : {kUseRead, kUseWrite, kUseDelete}) {
        if (use & kind) {
            claims.push_back({kDone + kind, kForbidden + kind});
        }
        if (!(shared & kind)) {
            claims.push_back({kForbidden + kind, kDone + kind});
        }
    }
    return claims;
}

}  // namespace

bool ClaimUse(int file, FileUse use, FileUse shared) {
    const std::vector<Claim> claims = ClaimsOf(use, shared);
    const auto isOpposed = [&](const Claim& claim) {
        // Another program's lock on the whole file covers the markers, but starts before them.
        return FindOtherLock(file, claim.opposite).value_or(0) >= kMarkers;
    };
    while (std::ranges::none_of(claims, isOpposed)) {
        for (const Claim& claim : claims) {
            if (!TryLockByte(file, claim.marker, LockKind::Shared)) {
                return errno != EAGAIN && errno != EACCES;
            }
        }
        if (std::ranges::none_of(claims, isOpposed)) {
            return true;
        }
        // Somebody came at the same moment and may have seen us too: not both should give up.
        UnlockAll(file);
        std::this_thread::yield();
    }
    return false;
}

}  // namespace ZURARADir::platform
