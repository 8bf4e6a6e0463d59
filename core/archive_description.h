#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qorrvarc/codes.h"

namespace ZURARADir {

/// Whose data an archive holds. The number is the StorageType of its control data.
enum class Scope : std::uint32_t { User = 1, System = 2, AllUsers = 4 };

/// What tells one archive code from another.
struct ArchiveDescription {
    /// The row of a code. Raises ARC_E_FAILED when there is none.
    static ArchiveDescription Find(std::span<const ArchiveDescription> rows, TYPE_RV_ARCHIVE type);

    /// This row. Raises ARC_E_FAILED when it is not that of the code.
    ArchiveDescription For(TYPE_RV_ARCHIVE code) const { return Find({this, 1}, code); }

    /// The StorageContext of the control data.
    const wchar_t* StorageContext() const;

    TYPE_RV_ARCHIVE type;
    std::string_view documentElement;
    TYPE_RV_STORE defaultStore = {};
    Scope scope = Scope::User;
    std::uint32_t moduleId = 0;
    const wchar_t* defaultFile = nullptr;
};

}  // namespace ZURARADir
