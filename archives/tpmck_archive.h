#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// The objects of a user's PKCS#11 token.
class CRVXmlTpmckArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlTpmckArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
