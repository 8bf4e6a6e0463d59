#pragma once

#include "archives/single_store_archive.h"

namespace ZURARADir {

/// One user's password-reset environment key.
class CRVXmlPwdResetUserDataArchive final : public CRVXmlSingleStoreArchive {
public:
    explicit CRVXmlPwdResetUserDataArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
