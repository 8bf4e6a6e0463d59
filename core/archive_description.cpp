#include "core/archive_description.h"

#include <algorithm>

#include "core/errors.h"

namespace ZURARADir {

ArchiveDescription ArchiveDescription::Find(std::span<const ArchiveDescription> rows,
                                            TYPE_RV_ARCHIVE type) {
    const auto row = std::ranges::find(rows, type, &ArchiveDescription::type);
    Require(row != rows.end(), ARC_E_FAILED);
    return *row;
}

const wchar_t* ArchiveDescription::StorageContext() const {
    return scope == Scope::User ? L"USER" : scope == Scope::System ? L"SYSTEM" : L"ALL_USER";
}

}  // namespace ZURARADir
