/*
 * Reads an account's name and home folder from the system's user database.
 */
#include "platform/posix/user_database.h"

#include <pwd.h>

#include <cerrno>
#include <vector>

namespace ZURARADir::platform {

std::optional<User> FindUser(uid_t id) {
    constexpr std::size_t kUsualEntrySize = 1024;
    std::vector<char> texts(kUsualEntrySize);
    passwd entry = {};
    passwd* found = nullptr;
    // ERANGE means that the strings did not fit, so the buffer doubles: 1024, 2048, 4096 bytes.
    while (getpwuid_r(id, &entry, texts.data(), texts.size(), &found) == ERANGE) {
        texts.resize(texts.size() * 2);
    }
    if (!found) {
        return std::nullopt;
    }
    // The entry points into `texts`, so its strings are copied out before that goes.
    return User{entry.pw_name, entry.pw_dir ? entry.pw_dir : ""};
}

}  // namespace ZURARADir::platform
