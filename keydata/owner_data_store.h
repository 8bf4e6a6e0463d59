#pragma once

#include "core/xml_store.h"
#include "keydata/tpm_owner_data_data_set.h"

namespace ZURARADir {

/// The one record of an owner-authorization file, which is there while it has its value.
class CRVXmlOwnerDataStore final : public XmlStoreOf<CRVXmlTpmOwnerDataDataSet> {
public:
    explicit CRVXmlOwnerDataStore(const XmlNodeHolder& element);
};

}  // namespace ZURARADir
