#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "formats/registry_document.h"
#include "platform/named_objects.h"
#include "qorrvarc/result.h"

namespace ZURARADir {

inline constexpr wchar_t kSharedDataMutexName[] =
    L"Global\\_QORRvArcSharedDataMutex_{5F08B3E9-1A7D-4c6b-9E15-C24A8D61B07F}";
inline constexpr wchar_t kSharedChangeEventName[] =
    L"Global\\_QORRvArcSharedChangeEvent_{C19E5D06-84B7-4F3A-A2D8-95F07B13E4C6}";
inline constexpr wchar_t kSharedDataMappingName[] =
    L"Global\\_QORRvArcSharedDataMapping_{8E27D1B4-6C93-4a1e-B57F-03A9E2C4D618}";
inline constexpr std::size_t kSharedDataSize = 0x18000;

/// The start of the mapping. The document follows as UTF-16 text, and two zero characters after it.
struct SharedDataHeader {
    static constexpr std::uint32_t kStateNormal = 1;
    static constexpr std::uint32_t kStateStale = 2;  ///< A registration could not be ended.

    char16_t signature[12];
    std::uint32_t headerSize;
    std::uint32_t textLength;
    std::uint32_t attachCount;
    std::uint32_t state;
    std::uint32_t reserved[6];
};

/// What an archive and the registry exchange about the archive's entry.
struct CRvShDataSet {
    static constexpr std::uint32_t kStatusFound = 2;
    static constexpr std::uint32_t kStatusAdded = 4;

    std::wstring arcId = {};  ///< The first key.
    std::wstring userSid = {};
    std::wstring name = {};  ///< The second key: the file's path.
    std::wstring timeStamp = {};
    std::uint32_t revision = 0;
    std::uint32_t openMode = 0;
    std::uint32_t accessMode = 0;
    std::uint32_t operationMode = 0;
    std::uint32_t status = 0;
    std::uint32_t connectCount = 0;
    std::uint32_t stateFlags = 0;
};

/// The process's link to the machine-wide registry of open archives, from which an archive learns
/// that someone else has saved its file. The registry refuses nobody and enforces nothing.
class CRvSharedData {
public:
    /// Where the shared memory cannot be set up, every operation gives ARC_E_SYSTEM.
    CRvSharedData();
    ~CRvSharedData();

    /// Fills the record from the archive's entry; ARC_E_NOT_FOUND when there is none.
    ARC_RESULT QueryArchiveEntry(CRvShDataSet& record);

    /// Records a save: raises the entry's revision, and gives it the record's time stamp.
    ARC_RESULT CommitArchiveRevision(CRvShDataSet& record);

    /// Counts one registration more, or one less. The first makes the entry from the record, and
    /// the last removes it.
    ARC_RESULT UpdateArchiveRegistration(CRvShDataSet& record, bool deregister);

    /// Takes no lock.
    ARC_RESULT SetHeaderState(std::uint32_t state);

private:
    ARC_RESULT OpenKernelObjects();
    ARC_RESULT InitSharedMemory();
    bool OpenMapping();
    bool CreateMapping();
    bool MapView();
    ARC_RESULT AttachExistingMapping();
    void InitHeader();
    ARC_RESULT CloseSharedMemory();
    bool IsMapped() const { return mapped_; }

    /// Runs an entry operation, under the mutex, on a private copy of the document.
    template <class Operation>
    ARC_RESULT WithDocument(const CRvShDataSet& record, const Operation& operation);

    QorRvArcMap BuildInitialDocument() const;
    QorRvArcMap LoadDocument() const;
    std::wstring ReadDocumentText() const;
    static ShQORArcDataType GetRootElement(const QorRvArcMap& document);

    /// A document that does not fit loses every entry, and counts that in its state flags.
    ARC_RESULT WriteDocument(bool signal, const QorRvArcMap& document);

    /// Puts the text and two zeros in place of the old text, and then its length in the header.
    void StoreText(std::u16string text);

    SharedDataHeader ReadHeader() const;
    void WriteHeaderField(std::size_t offset, std::uint32_t value);

    std::unique_ptr<platform::NamedMutex> mutex_;
    std::unique_ptr<platform::NamedEvent> changeEvent_;
    std::unique_ptr<platform::NamedMapping> mapping_;
    bool mapped_ = false;
};

}  // namespace ZURARADir
