#pragma once

#include "archives/single_store_archive.h"

namespace ZURARADir {

/// One password-reset code.
class CRVXmlPwdResetCodeArchive final : public CRVXmlSingleStoreArchive {
public:
    explicit CRVXmlPwdResetCodeArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
