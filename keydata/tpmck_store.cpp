#include "keydata/tpmck_store.h"

#include "core/keyed_children.h"
#include "keydata/tpmck_certificate_data_set.h"
#include "keydata/tpmck_common_sym_key_data_set.h"
#include "keydata/tpmck_data_data_set.h"
#include "keydata/tpmck_key_data_set.h"

namespace ZURARADir {
namespace {

using Token = TPMCkMachineSIDType;

/// The one Data element that has a KeyId, whatever its value.
class CommonKeyRecord final : public RecordLayout {
public:
    std::vector<XmlNodeHolder> List(const XmlNodeHolder& root) const override {
        return KeyedRecords(Token::kData, TPMCkDataType::kKeyId).List(root);
    }

    XmlNodeHolder Find(const XmlNodeHolder& root, const XmlNodeHolder&) const override {
        const std::vector<XmlNodeHolder> all = List(root);
        Require(all.size() <= 1, ARC_E_FAILED);
        return all.empty() ? XmlNodeHolder() : all.front();
    }

    void Put(const XmlNodeHolder& root, const XmlNodeHolder& record) const override {
        const auto elements = root.As<Token>().DataMember();
        const TPMCkDataType copy = elements.NewCopyOf(record);
        Erase(root, record);
        elements.Append(copy);
    }

    void Erase(const XmlNodeHolder& root, const XmlNodeHolder& record) const override {
        Require(record.As<TPMCkDataType>().HasKeyId(), ARC_E_ELEMENT_MISSING);
        const KeyedChildren stored(root.As<Token>().DataMember(), TPMCkDataType::kKeyId);
        for (const std::wstring& key : stored.Keys()) {
            stored.RemoveFirst(key);
        }
    }
};

constexpr KeyedRecords kKeys(Token::kKey, TPMCkKeyType::kId);
constexpr KeyedRecords kCertificates(Token::kCertificate, TPMCkCertificateType::kId);
constexpr KeyedRecords kDataObjects(Token::kData, TPMCkDataType::kId);
constexpr CommonKeyRecord kCommonKey;

}  // namespace

void CRVXmlTpmckStore::EnumObjectsImpl(DataSetList& dataSets) {
    Enumerate<CRVXmlTpmckKeyDataSet>(kKeys, dataSets);
    Enumerate<CRVXmlTpmckCertificateDataSet>(kCertificates, dataSets);
    Enumerate<CRVXmlTpmckDataDataSet>(kDataObjects, dataSets);
    Enumerate<CRVXmlTpmckCommonSymKeyDataSet>(kCommonKey, dataSets);
}

const RecordLayout& CRVXmlTpmckStore::LayoutOf(TYPE_RV_OBJECT type) const {
    switch (type) {
        case TYPE_RV_OBJECT_TPMCK_KEY:
            return kKeys;
        case TYPE_RV_OBJECT_TPMCK_CERTIFICATE:
            return kCertificates;
        case TYPE_RV_OBJECT_TPMCK_DATA:
            return kDataObjects;
        case TYPE_RV_OBJECT_TPMCK_COMMON_SYMKEY:
            return kCommonKey;
        default:
            Fail(ARC_E_FAILED);
    }
}

ARC_RESULT CRVXmlTpmckStore::LookupObjectImpl(CRVXmlDataSet& dataSet, TYPE_RV_FILLMODE mode) {
    const ARC_RESULT result = CRVXmlStore::LookupObjectImpl(dataSet, mode);
    if (result == ARC_S_OK && WantsFill(mode) &&
        dataSet.GetObjectType() == TYPE_RV_OBJECT_TPMCK_DATA) {
        Require(dataSet.GetDataSetRoot().As<TPMCkDataType>().HasVersion(), ARC_E_ELEMENT_MISSING);
    }
    return result;
}

}  // namespace ZURARADir
