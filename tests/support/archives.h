#pragma once

#include <qorrvarc/qorrvarc.h>

#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

#include "tests/support/sandbox.h"

/// Short forms of the public API. It is all inline, since some test programs link the library and
/// others its engine.
namespace ZURARADir::test {

/// Ends the test, or the child process, when a step that it stands on fails.
inline void Must(ARC_RESULT result, const char* file = __builtin_FILE(),
                 int line = __builtin_LINE()) {
    if (result != ARC_S_OK) {
        throw std::runtime_error(std::string(file) + ':' + std::to_string(line) + ": result " +
                                 std::to_string(result));
    }
}

/// The code of the CRVArcError that a call throws, or ARC_S_OK if it throws none.
inline ARC_RESULT Thrown(const std::function<void()>& call) {
    try {
        call();
        return ARC_S_OK;
    } catch (CRVArcError* error) {
        return std::unique_ptr<CRVArcError>(error)->GetErrorCode();
    }
}

/// A reference on the manager.
class Manager {
public:
    Manager() = default;
    ~Manager() { ArcReleaseInstance(); }
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    operator IRVArcManagement*() const { return manager_; }
    IRVArcManagement* operator->() const { return manager_; }

    /// The result of opening an archive, which is closed again at once.
    ARC_RESULT TryOpen(TYPE_RV_ARCHIVE type, const std::wstring& path, std::uint32_t access,
                       std::uint32_t disposition) const {
        return CRVArcArchiveWrapper(manager_).OpenArchive(type, access, disposition, path, {}, {});
    }

    CRVArcArchiveWrapper OpenToWrite(TYPE_RV_ARCHIVE type, const std::wstring& path) const {
        return Open(type, path, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS);
    }

    /// As whatever kind the file says it is.
    CRVArcArchiveWrapper OpenToRead(const std::wstring& path) const {
        return Open(TYPE_RV_ARCHIVE_UNKNOWN, path, ARC_ACCESS_READ, ARC_OPEN_EXISTING);
    }

    CRVArcArchiveWrapper Open(TYPE_RV_ARCHIVE type, const std::wstring& path, std::uint32_t access,
                              std::uint32_t disposition, const std::wstring& machineSid = {},
                              const std::wstring& userSid = {}) const {
        CRVArcArchiveWrapper archive(manager_);
        Must(archive.OpenArchive(type, access, disposition, path, machineSid, userSid));
        return archive;
    }

private:
    IRVArcManagement* manager_ = ArcCreateInstance(TYPE_ARCACCESS_XML);
};

/// A sandbox with a manager in it.
class ArchiveTest : public Sandbox {
protected:
    Manager manager;
};

/// A record that holds a new data set of one kind.
template <class DataSet>
class Record : public CRVDataRecord {
public:
    Record() : CRVDataRecord(new DataSet) {}
    explicit Record(const std::wstring& key) : Record() { Must((*this)->SetPrimaryKey(key)); }

    DataSet& operator*() const { return *static_cast<DataSet*>(GetDataPointer()); }
    DataSet* operator->() const { return &**this; }
};

inline std::unique_ptr<CRVStore> DefaultStore(CRVArchive* archive,
                                              std::uint32_t disposition = ARC_OPEN_ALWAYS) {
    CRVStore* store = nullptr;
    Must(archive->GetDefaultStore(store, ARC_ACCESS_READ_WRITE, disposition));
    return std::unique_ptr<CRVStore>(store);
}

/// Puts a record into the default store, the store into the archive, and the archive into its file.
inline void SaveRecord(CRVArcArchiveWrapper& archive, const CRVDataRecord& record) {
    const auto store = DefaultStore(archive);
    Must(store->SetObject(record));
    Must(archive->SetStore(*store));
    Must(archive.SaveArchive());
}

/// The two outputs of a getter of bytes.
struct Blob {
    Blob() = default;
    ~Blob() { delete[] data; }
    Blob(const Blob&) = delete;
    Blob& operator=(const Blob&) = delete;

    Bytes Value() const { return {data, data + length}; }

    std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
};

/// A file in a form that can be compared: without line breaks and indentation, and with a star for
/// each time stamp and for the archive's identifier.
inline std::string Outline(const std::string& xml) {
    static const std::regex kIndentation(">\r?\n\\s*(?=<|$)");
    static const std::regex kStamp(R"(Modified="\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}")");
    static const std::regex kIdentifier("<ArcThumbId>[0-9A-F-]{36}<");
    const std::string flat = std::regex_replace(xml, kIndentation, ">");
    return std::regex_replace(std::regex_replace(flat, kStamp, R"(Modified="*")"), kIdentifier,
                              "<ArcThumbId>*<");
}

}  // namespace ZURARADir::test
