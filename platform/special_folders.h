#pragma once

#include <optional>
#include <string>

namespace ZURARADir::platform {

enum class SpecialFolder {
    UserAppData,    ///< On Linux $XDG_DATA_HOME, else ~/.local/share.
    CommonAppData,  ///< On Linux /var/lib, or $QORRVARC_COMMON_APPDATA.
};

/// The folder of the calling thread's user, without a closing separator. It is created when it is
/// missing. Nothing when it cannot be had.
std::optional<std::wstring> GetSpecialFolder(SpecialFolder folder);

}  // namespace ZURARADir::platform
