#pragma once

namespace ZURARADir::platform {

/// A static value that is never destroyed, so that the destructors of other statics, and threads
/// that still run while the process exits, can go on using it.
template <class Value>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    Value value;
};

}  // namespace ZURARADir::platform
