#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/posix/descriptor.h"

namespace ZURARADir::platform {

/// Guards process-wide state, which a forked child finds whole because no fork happens meanwhile.
/// Do not make or destroy a LockDescriptor while holding it.
[[nodiscard]] std::unique_lock<std::mutex> LockProcessState();

/// A descriptor whose locks are this process's alone. In a forked child, which would otherwise keep
/// them alive after its parent has gone, it is closed.
class LockDescriptor {
public:
    /// Null, with errno as `open` left it, when that gives no descriptor.
    static std::unique_ptr<LockDescriptor> Open(const std::function<Descriptor()>& open);

    ~LockDescriptor();

    int Get() const { return descriptor_.Get(); }
    bool IsOpen() const { return static_cast<bool>(descriptor_); }

private:
    LockDescriptor() = default;

    Descriptor descriptor_;
};

}  // namespace ZURARADir::platform
