#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZURARADir::platform {

/// Accounts that own nothing. Only root can act as one.
inline constexpr uid_t kSomebody = 54321;
inline constexpr uid_t kSomebodyElse = 54322;

class ActingAs {
public:
    explicit ActingAs(uid_t user) { EXPECT_EQ(seteuid(user), 0); }
    ~ActingAs() { EXPECT_EQ(seteuid(previous_), 0); }

private:
    uid_t previous_ = geteuid();
};

class WithUmask {
public:
    explicit WithUmask(mode_t mask) : previous_(umask(mask)) {}
    ~WithUmask() { umask(previous_); }

private:
    mode_t previous_;
};

}  // namespace ZURARADir::platform

#define SKIP_UNLESS_ROOT() \
    if (geteuid() != 0)    \
    GTEST_SKIP() << "only root can act as another account"
