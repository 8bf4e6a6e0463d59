#pragma once

#include <string>
#include <vector>

#include "tests/support/archives.h"

namespace ZURARADir::test {

/// An account that no system knows, so that its names are empty.
inline const std::wstring kMachineSid = L"S-1-5-21-1-2-3";
inline const std::wstring kUserSid = L"S-1-5-21-1-2-3-1001";

/// Two values, and how they are stored.
inline const Bytes kA = {'a'};
inline const Bytes kAbc = {'a', 'b', 'c'};
inline const std::string kStoredA =
    "<BinaryData>61</BinaryData>"
    "<VerifyData>86F7E437FAA5A7FCE15D1DDCB9EAEAEA377667B8</VerifyData>";
inline const std::string kStoredAbc =
    "<BinaryData>616263</BinaryData>"
    "<VerifyData>A9993E364706816ABA3E25717850C26C9CD0D89D</VerifyData>";

inline const std::wstring kUnfitForXml = L"bell\a";

/// For tests that give an archive its content as text, and read it back as text.
class HandWrittenTest : public ArchiveTest {
protected:
    /// Opens, for that account, a file with these elements behind its control data.
    CRVArcArchiveWrapper OpenWith(TYPE_RV_ARCHIVE type, const std::string& content = {}) const {
        WriteBytes(path, "<Archive><Control><Version>2.0.0.0</Version><ArchiveId>" +
                             std::to_string(type) +
                             "</ArchiveId><ArcThumbId>Any</ArcThumbId></Control>" + content +
                             "</Archive>");
        return manager.Open(type, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING, kMachineSid,
                            kUserSid);
    }

    /// The outline of the elements behind the control data.
    std::string Content() const {
        const std::string file = Outline(ReadBytes(path));
        const auto start = file.find("</Control>") + std::string_view("</Control>").size();
        return file.substr(start, file.rfind("</") - start);
    }

    std::string SavedContent(CRVArcArchiveWrapper& archive) const {
        Must(archive.SaveArchive());
        return Content();
    }

    const std::wstring path = PathOf(L"archive.xml");
};

inline std::unique_ptr<CRVStore> StoreOf(CRVArchive* archive, TYPE_RV_STORE type,
                                         std::uint32_t disposition = ARC_OPEN_ALWAYS,
                                         const std::wstring& machineSid = {},
                                         const std::wstring& userSid = {}) {
    CRVStore* store = nullptr;
    Must(archive->GetStore(store, type, ARC_ACCESS_READ, disposition, machineSid, userSid));
    return std::unique_ptr<CRVStore>(store);
}

/// The result of asking for a store of the archive's own account; 0 stands for the default store.
inline ARC_RESULT TryGetStore(CRVArchive* archive, std::uint32_t type, std::uint32_t disposition) {
    CRVStore* store = nullptr;
    const ARC_RESULT result =
        type == 0
            ? archive->GetDefaultStore(store, ARC_ACCESS_READ, disposition)
            : archive->GetStore(store, TYPE_RV_STORE{type}, ARC_ACCESS_READ, disposition, {}, {});
    EXPECT_EQ(store != nullptr, result == ARC_S_OK);
    delete store;
    return result;
}

/// The kinds of the records that a store lists.
inline std::vector<TYPE_RV_OBJECT> ListedRecords(CRVStore& store) {
    CRVArcDataSetIterator records(&store);
    Must(records.GetAllObjects());
    std::vector<TYPE_RV_OBJECT> types;
    for (const CRVDataRecord* record : *records.operator->()) {
        types.push_back(static_cast<CRvArcExportBase*>(record->GetDataPointer())->GetObjectType());
    }
    return types;
}

/// The store's record of that kind and, where the kind has one, that key.
template <class DataSet, class... Key>
Record<DataSet> RecordIn(CRVStore& store, const Key&... key) {
    Record<DataSet> record{key...};
    Must(store.LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    return record;
}

}  // namespace ZURARADir::test
