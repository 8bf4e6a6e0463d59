#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// The public key with which a machine offers itself as the destination of a migration.
class CRVXmlMigrationInfoArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlMigrationInfoArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
