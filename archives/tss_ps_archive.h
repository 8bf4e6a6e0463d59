#pragma once

#include "archives/single_account_archive.h"

namespace ZURARADir {

/// The keys of a TSS persistent storage.
class CRVXmlTssPsArchive final : public CRVXmlSingleAccountArchive {
public:
    explicit CRVXmlTssPsArchive(TYPE_RV_ARCHIVE type);
};

}  // namespace ZURARADir
