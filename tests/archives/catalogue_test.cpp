#include "tests/archives/catalogue.h"

#include <algorithm>

namespace ZURARADir::test {
namespace {

std::string NewFileOf(const ArchiveCode& kind) {
    const auto element = [](const std::string& name, const std::string& text) {
        return '<' + name + '>' + text + "</" + name + '>';
    };
    return "<?xml version='1.0' encoding='UTF-8'?><" + kind.element +
           R"( xmlns:QorTcpa="urn:velmorin:corvexa:tcpa")"
           R"( xmlns:msdata="urn:schemas-microsoft-com:xml-msdata")"
           R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)" +
           element("Control",
                   element("Version", "2.0.0.0") + element("ArchiveId", std::to_string(kind.code)) +
                       "<ArchiveLabel/>" + element("ModuleId", std::to_string(kind.moduleId)) +
                       element("StorageContext", kind.context) +
                       element("StorageType", std::to_string(kind.storageType)) +
                       element("ArcThumbId", "*")) +
           "</" + kind.element + '>';
}

using ArchiveCodes = ArchiveTest;

TEST_F(ArchiveCodes, EachWritesItsOwnNewFileAndIsRecognisedByIt) {
    for (const ArchiveCode& kind : kArchiveCodes) {
        SCOPED_TRACE(kind.code);
        const std::wstring path = PathOf(std::to_wstring(kind.code) + kind.Extension());
        Must(manager.TryOpen(kind.Type(), path, ARC_ACCESS_READ_WRITE, ARC_CREATE_NEW));
        const std::string file = Outline(ReadBytes(path));
        if (kind.Type() == TYPE_RV_ARCHIVE_OWNER_DATA) {
            // This one has no control values, and is recognised only once it holds its record.
            EXPECT_THAT(file, testing::EndsWith("<tpmOwnerData><Control/></tpmOwnerData>"));
            const Record<CRvArcTpmOwnerDataDataSet> owner;
            Must(owner->SetData(L"1.0", L"Author", L"2020-01-02T03:04:05Z", L"Ann", L"Host", 1,
                                kAbc.data(), 3));
            auto archive = manager.OpenToWrite(kind.Type(), path);
            SaveRecord(archive, owner);
        } else {
            EXPECT_EQ(file, NewFileOf(kind));
        }

        const auto archive = manager.OpenToRead(path);
        Record<CRvArcControlDataSet> control;
        Must(archive->LookupObject(control, TYPE_RV_FILLMODE_FROM_ARCHIVE));
        TYPE_RV_ARCHIVE type = TYPE_RV_ARCHIVE_UNKNOWN;
        Must(control->GetArchiveType(type));
        EXPECT_EQ(type, kind.code);
        if (kind.defaultStore == 0) {
            EXPECT_EQ(TryGetStore(archive, 0, ARC_OPEN_ALWAYS), ARC_E_FAILED);
        } else {
            EXPECT_EQ(DefaultStore(archive)->GetStoreType(), kind.defaultStore);
        }
    }
}

TEST_F(ArchiveCodes, AnyOtherIsRefusedAndCreatesNothing) {
    for (std::uint32_t code = 1; code <= 110; ++code) {
        if (std::ranges::count(kArchiveCodes, code, &ArchiveCode::code) == 0) {
            EXPECT_EQ(manager.TryOpen(TYPE_RV_ARCHIVE{code}, PathOf(L"archive.xml"),
                                      ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS),
                      ARC_E_INVALID_ARG)
                << code;
        }
    }
    EXPECT_THAT(FileNames(Folder()), testing::IsEmpty());
}

TEST_F(DefaultFileTest, EachCodeHasItsOwnOrNoneWhateverAccountItIsOpenedFor) {
    for (const ArchiveCode& kind : kArchiveCodes) {
        SCOPED_TRACE(kind.code);
        CRVArcArchiveWrapper archive(manager);
        const ARC_RESULT result = archive.OpenArchive(kind.Type(), ARC_ACCESS_READ_WRITE,
                                                      ARC_CREATE_ALWAYS, {}, kMachineSid, kUserSid);
        if (kind.place == ArchiveCode::kNowhere) {
            EXPECT_EQ(result, ARC_E_INVALID_ARG);
        } else {
            ASSERT_EQ(result, ARC_S_OK);
            EXPECT_EQ(archive->GetPath(), DefaultPathOf(kind).wstring());
            EXPECT_EQ(Outline(ReadBytes(DefaultPathOf(kind))), NewFileOf(kind));
        }
    }
}

}  // namespace
}  // namespace ZURARADir::test
