#pragma once

#include <span>
#include <string_view>

#include "core/xml_archive.h"

namespace ZURARADir {

/// An archive whose file holds one record, in children of its document element, and shows that as
/// its one store. No SID plays a part.
class CRVXmlSingleStoreArchive : public CRVXmlArchive {
protected:
    using Names = std::span<const std::string_view>;

    /// The store is there while the document element has a child with one of these names, and
    /// removing it takes them all.
    CRVXmlSingleStoreArchive(const ArchiveDescription& description, Names record)
        : CRVXmlArchive(description), record_(record) {}

    /// Whether ARC_OPEN_EXISTING hands the store out.
    virtual bool CanOpenStore() const { return HasRecord(); }

    /// What the store is made over; a handle without a node gives an empty one.
    virtual XmlNodeHolder StoreElement() const { return DocumentElement(); }

    /// Takes the record from the root of a store.
    virtual void WriteRecord(const XmlNodeHolder& root) { CopyChildren(root, record_); }

    /// The first child of each of these names replaces the document element's, in this order. Those
    /// that the root lacks are removed.
    void CopyChildren(const XmlNodeHolder& root, Names names) const;

private:
    ARC_RESULT GetStoreImpl(StorePtr& store, const StoreRequest& request) override;
    ARC_RESULT LookupStoreImpl(const CRVStore2& store) override;
    ARC_RESULT WriteStoreImpl(const CRVStore2& store) override;
    ARC_RESULT RemoveStoreImpl(const CRVStore2& store) override;
    ARC_RESULT EnumStoresImpl(StoreList& stores) override;

    bool HasRecord() const { return HasAnyChild(DocumentElement(), record_); }

    Names record_;
};

}  // namespace ZURARADir
