#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// The key containers of a cryptographic service provider.
class CRVXmlTpmcpArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlTpmcpArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
