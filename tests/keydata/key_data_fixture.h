#pragma once

#include "tests/keydata/samples.h"

namespace ZURARADir::test {

/// Takes stores out of files and into files, as the account of the hand-written archives.
class KeyDataTest : public ArchiveTest {
protected:
    using StorePtr = std::unique_ptr<CRVStore>;

    static constexpr const wchar_t* kMachineSid = L"S-1-5-21-1-2-3";

    /// As whatever kind the file says it is.
    CRVArcArchiveWrapper Reopen(const SampleFile& file) const {
        return manager.Open(TYPE_RV_ARCHIVE_UNKNOWN, PathOf(file.name), ARC_ACCESS_READ_WRITE,
                            ARC_OPEN_EXISTING, kMachineSid);
    }

    CRVArcArchiveWrapper Create(const SampleFile& file) const {
        return manager.Open(file.type, PathOf(file.name), ARC_ACCESS_READ_WRITE, ARC_CREATE_ALWAYS,
                            kMachineSid);
    }

    CRVArcArchiveWrapper Load(const SampleFile& file, const std::string& content) const {
        WriteBytes(PathOf(file.name), content);
        return Reopen(file);
    }

    StorePtr StoreIn(const SampleFile& file, const std::string& content) const {
        return DefaultStore(Load(file, content), ARC_OPEN_EXISTING);
    }

    StorePtr StoreIn(const SampleFile& file) const { return StoreIn(file, file.Content()); }

    /// The store of an account, with these elements for its records.
    StorePtr StoreWith(const SampleFile& file, const std::string& records) const {
        const std::string content = file.Content();
        return StoreIn(file, Replaced(content, RecordsIn(content), records));
    }

    /// The outline of a new file that the store is saved to.
    std::string Saved(const SampleFile& file, const CRVStore& store) const {
        CRVArcArchiveWrapper archive = Create(file);
        Must(archive->SetStore(store));
        Must(archive.SaveArchive());
        return Content(file);
    }

    std::string SavedRecords(const SampleFile& file, const CRVStore& store) const {
        return RecordsIn(Saved(file, store));
    }

    /// The element that a record becomes in the store of an account.
    std::string ElementOf(const SampleFile& file, const CRVDataRecord& record) const {
        const StorePtr store = StoreWith(file, "");
        Must(store->SetObject(record));
        return SavedRecords(file, *store);
    }

    std::string Content(const SampleFile& file) const {
        return Outline(ReadBytes(PathOf(file.name)));
    }

    /// The stored record that has the sample's key.
    static CRVDataRecord Find(CRVStore& store, const Sample& sample) {
        CRVDataRecord record = sample.Query();
        Must(store.LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
        return record;
    }

    static std::vector<CRVDataRecord> AllRecords(CRVStore& store) {
        CRVArcDataSetIterator list(&store);
        Must(list.GetAllObjects());
        std::vector<CRVDataRecord> records;
        for (std::size_t i = 0; i < list->size(); ++i) {
            records.push_back(std::move(*list->at(i)));
        }
        return records;
    }

    static std::vector<Fields> AllFields(CRVStore& store) {
        std::vector<Fields> fields;
        for (const CRVDataRecord& record : AllRecords(store)) {
            fields.push_back(FieldsOf(record));
        }
        return fields;
    }

private:
    /// What stands between the properties of a store and its name.
    static std::string RecordsIn(const std::string& outline) {
        const std::size_t start = outline.find('>', outline.find("<MProperties")) + 1;
        return outline.substr(start, outline.rfind("<Name") - start);
    }
};

}  // namespace ZURARADir::test
