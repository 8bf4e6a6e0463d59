#pragma once

#include <string>

#include "platform/named_objects.h"
#include "platform/text.h"
#include "tests/support/child_process.h"
#include "tests/support/sandbox.h"

namespace ZURARADir::platform {

/// Says "ready", locks the mutex named by its argument, says "locked", and unlocks on any line.
inline const test::Role kMutexHolder("mutex-holder", [](const test::Arguments& arguments) {
    const auto mutex = NamedMutex::OpenOrCreate(FromUtf8(arguments[0]));
    test::Say("ready");
    test::Say(mutex && mutex->Lock() ? "locked" : "failed");
    test::Hear();
    mutex->Unlock();
    return 0;
});

class NamedObjects : public test::Sandbox {
protected:
    /// A second process that is about to lock the mutex.
    std::unique_ptr<test::ChildProcess> StartHolder(const std::string& suffix = "") const {
        auto holder =
            std::make_unique<test::ChildProcess>(kMutexHolder, test::Arguments{name_ + suffix});
        EXPECT_EQ(holder->Receive(), "ready");
        return holder;
    }

    /// Unique to the test, since Windows has one namespace for all.
    const std::string name_ = "Global\\" + Folder().parent_path().filename().string();
    const std::wstring wideName_ = FromUtf8(name_);
};

}  // namespace ZURARADir::platform
