#pragma once

#include "core/keyed_children.h"
#include "core/xml_data_set.h"

namespace ZURARADir {

/// What CRvArcLinkageListDataSet forwards to; the contracts are written there.
class IRVLinkageListDataSet {
public:
    virtual ~IRVLinkageListDataSet() = default;
    virtual ARC_RESULT AddURI(const std::wstring& key, const std::wstring& uri) = 0;
    virtual ARC_RESULT SetURI(const std::wstring& key, const std::wstring& uri) = 0;
    virtual ARC_RESULT GetURI(const std::wstring& key, std::wstring& uri) const = 0;
    virtual ARC_RESULT RemoveURI(const std::wstring& key) = 0;
    virtual ARC_RESULT HasURI(const std::wstring& key) const = 0;
    virtual ARC_RESULT EnumLinkageKeys(std::vector<std::wstring>& keys) const = 0;
};

/// URIs, each under a key.
class CRVXmlLinkageListDataSet final
    : public XmlDataSetOf<TYPE_RV_OBJECT_LINKAGELIST, RvResourceURIType>,
      public IRVLinkageListDataSet {
public:
    using XmlDataSetOf::XmlDataSetOf;

    ARC_RESULT AddURI(const std::wstring& key, const std::wstring& uri) override;
    ARC_RESULT SetURI(const std::wstring& key, const std::wstring& uri) override;
    ARC_RESULT GetURI(const std::wstring& key, std::wstring& uri) const override;
    ARC_RESULT RemoveURI(const std::wstring& key) override;
    ARC_RESULT HasURI(const std::wstring& key) const override;
    ARC_RESULT EnumLinkageKeys(std::vector<std::wstring>& keys) const override;

private:
    KeyedChildren<ResourceURIType> Entries() const {
        return {Root().ResourceURIMember(), ResourceURIType::kReferenceId};
    }

    /// A whole entry that is not yet in the list.
    ResourceURIType NewEntry(const std::wstring& key, const std::wstring& uri) const;
};

}  // namespace ZURARADir
