#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// Settings, and the data that is synchronised with a trust domain.
class CRVXmlConfigArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlConfigArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
