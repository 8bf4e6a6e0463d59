#pragma once

#include "core/xml_store.h"
#include "keydata/capi_cert_data_set.h"

namespace ZURARADir {

/// Logical certificate stores, by their names.
class CRVXmlCapiCertStore final : public XmlStoreOf<CRVXmlCapiCertDataSet> {
public:
    explicit CRVXmlCapiCertStore(const XmlNodeHolder& element);
};

}  // namespace ZURARADir
