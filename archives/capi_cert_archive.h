#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// CryptoAPI certificates.
class CRVXmlCapiCertArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlCapiCertArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
