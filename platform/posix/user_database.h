/*
 * Describes an account by its name and home folder, which may be empty.
 */
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace ZURARADir::platform {

struct User {
    std::string name;
    std::string home;
};

std::optional<User> FindUser(uid_t id);

}  // namespace ZURARADir::platform
