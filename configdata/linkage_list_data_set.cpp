#include "configdata/linkage_list_data_set.h"

#include "core/fields.h"

namespace ZURARADir {

ARC_RESULT CRVXmlLinkageListDataSet::AddURI(const std::wstring& key, const std::wstring& uri) {
    return Guarded([&] {
        const ResourceURIType entry = NewEntry(key, uri);
        Require(!Entries().Has(key), ARC_E_ALREADY_EXISTS);
        Entries().Append(entry);
    });
}

ARC_RESULT CRVXmlLinkageListDataSet::SetURI(const std::wstring& key, const std::wstring& uri) {
    return Guarded([&] {
        const ResourceURIType entry = NewEntry(key, uri);
        Entries().RemoveAll(key);
        Entries().Append(entry);
    });
}

ARC_RESULT CRVXmlLinkageListDataSet::GetURI(const std::wstring& key, std::wstring& uri) const {
    uri.clear();
    return Guarded([&] { uri = RequireEntry(Entries(), key).GetValue(); });
}

ARC_RESULT CRVXmlLinkageListDataSet::RemoveURI(const std::wstring& key) {
    return RemoveEntry(Entries(), key);
}

ARC_RESULT CRVXmlLinkageListDataSet::HasURI(const std::wstring& key) const {
    return HasEntry(Entries(), key);
}

ARC_RESULT CRVXmlLinkageListDataSet::EnumLinkageKeys(std::vector<std::wstring>& keys) const {
    return EnumEntries(Entries(), keys);
}

ResourceURIType CRVXmlLinkageListDataSet::NewEntry(const std::wstring& key,
                                                   const std::wstring& uri) const {
    RequireNonEmpty(key, uri);
    ResourceURIType entry = Entries().New(key);
    entry.SetValue(uri);
    return entry;
}

}  // namespace ZURARADir
