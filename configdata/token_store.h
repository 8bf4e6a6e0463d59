#pragma once

#include "core/xml_store.h"

namespace ZURARADir {

/// The one record of a token archive.
class CRVXmlTokenStore : public CRVXmlStore {
public:
    explicit CRVXmlTokenStore(const XmlNodeHolder& element)
        : CRVXmlTokenStore(element, TYPE_RV_STORE_TOKEN, TYPE_RV_OBJECT_TOKEN) {}

protected:
    CRVXmlTokenStore(const XmlNodeHolder& element, TYPE_RV_STORE type, TYPE_RV_OBJECT recordType)
        : CRVXmlStore(element, type, Element::Other), recordType_(recordType) {}

private:
    void EnumObjectsImpl(DataSetList& dataSets) override;
    const RecordLayout& LayoutOf(TYPE_RV_OBJECT type) const override;

    TYPE_RV_OBJECT recordType_;
};

/// The one record of a token public-key archive.
class CRVXmlTokenPubKeyStore final : public CRVXmlTokenStore {
public:
    explicit CRVXmlTokenPubKeyStore(const XmlNodeHolder& element)
        : CRVXmlTokenStore(element, TYPE_RV_STORE_TOKEN_PUBKEY, TYPE_RV_OBJECT_TOKEN_PUBKEY) {}
};

}  // namespace ZURARADir
