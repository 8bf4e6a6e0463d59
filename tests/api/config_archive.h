#pragma once

#include <string>

#include "tests/support/archives.h"

/// The user's configuration archive, as the stand-in for any archive.
namespace ZURARADir::test {

inline constexpr TYPE_RV_ARCHIVE kConfig = TYPE_RV_ARCHIVE_CONFIG_USER;
using Settings = Record<CRvArcConfigDataSet>;

/// SIDs that no system knows, so their names are empty.
inline const std::wstring kMachine = L"S-1-5-21-1-1-1";
inline const std::wstring kOtherMachine = L"S-1-5-21-2-2-2";
inline const std::wstring kOtherUser = L"S-1-5-21-2-2-2-1000";

/// A file as another program might have written it.
inline std::string ConfigFile(const std::string& stores = {}) {
    return "<QORConfig><Control><Version>2.0.0.0</Version><ArchiveId>9</ArchiveId>"
           "<ArcThumbId>0A1B2C3D-0000-4000-8000-00000000C0F1</ArcThumbId></Control>" +
           stores + "</QORConfig>";
}

/// The outline of all that follows the control data in a file.
inline std::string StoresIn(const std::wstring& path) {
    const std::string_view control = "</Control>";
    const std::string outline = Outline(ReadBytes(path));
    const auto start = outline.find(control) + control.size();
    return outline.substr(start, outline.rfind("</") - start);
}

inline std::unique_ptr<CRVStore> StoreOf(CRVArchive* archive, const std::wstring& machineSid,
                                         std::uint32_t disposition = ARC_OPEN_ALWAYS,
                                         const std::wstring& userSid = {}) {
    CRVStore* store = nullptr;
    Must(archive->GetStore(store, TYPE_RV_STORE_CONFIG, ARC_ACCESS_READ, disposition, machineSid,
                           userSid));
    return std::unique_ptr<CRVStore>(store);
}

/// A record that holds one number.
inline Settings Counter(std::uint32_t count) {
    Settings settings(L"Counter");
    Must(settings->SetValueDWORD(L"S", L"V", count));
    return settings;
}

inline std::uint32_t CountIn(CRVStore& store) {
    Settings settings(L"Counter");
    Must(store.LookupObject(settings, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    std::uint32_t count = 0;
    Must(settings->QueryValueDWORD(L"S", L"V", count));
    return count;
}

inline std::uint32_t CountIn(CRVArchive* archive) {
    return CountIn(*DefaultStore(archive, ARC_OPEN_EXISTING));
}

/// Changes the current folder for the length of a scope.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& path) { std::filesystem::current_path(path); }
    ~InFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

class ConfigArchiveTest : public ArchiveTest {
protected:
    CRVArcArchiveWrapper Writer() const { return manager.OpenToWrite(kConfig, path); }
    CRVArcArchiveWrapper Reader() const { return manager.OpenToRead(path); }

    /// Opens a file with this content, as an archive of kMachine.
    CRVArcArchiveWrapper Given(const std::string& content) const {
        WriteBytes(path, content);
        return manager.Open(kConfig, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING, kMachine);
    }

    void SaveCount(std::uint32_t count) const {
        auto archive = Writer();
        SaveRecord(archive, Counter(count));
    }

    const std::wstring path = PathOf(L"settings.xml");
};

}  // namespace ZURARADir::test
