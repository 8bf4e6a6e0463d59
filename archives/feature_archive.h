#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// The recovery and migration features.
class CRVXmlFeatureArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlFeatureArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
