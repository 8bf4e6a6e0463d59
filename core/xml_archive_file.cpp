#include "core/xml_archive.h"
#include "platform/xml_parser.h"

namespace ZURARADir {
namespace {

using platform::kUseDelete;
using platform::kUseRead;
using platform::kUseWrite;

QORStores ParseArchive(ByteSpan content) {
    try {
        return QORStores::LoadFromBinary(content);
    } catch (const xmlbind::EngineUnavailableException&) {
        Fail(ARC_E_COM_ERROR);
    } catch (const xmlbind::DataSourceUnavailableException&) {
        Fail(ARC_E_INVALID_ARCHIVE);
    }
}

}  // namespace

ARC_RESULT CRVXmlArchive::Open(const std::wstring& path, std::uint32_t desiredAccess,
                               std::uint32_t creationDisposition) {
    const ARC_RESULT result = Guarded([&] {
        SetArchivePath(path);
        desiredAccess_ = openAccess_ = desiredAccess;
        creationDisposition_ = creationDisposition;
        ClassifyFileLocation();
        Require(CheckFileExtension(path_, GetFileExtensions(), true), ARC_E_INVALID_ARCHIVE);
        if ((desiredAccess & ARC_ACCESS_WRITE) != 0) {
            LockFile();
        }

        const CRvArcSyncMutexObj lock(managementMutex_);
        ApplyDisposition();
        LoadDocument();
        CheckFileVersion();
        if (registers_) {
            RegisterInSharedData(false);
        }
    });
    if (result != ARC_S_OK) {
        keptFile_.reset();
        fileMutex_.Close();
    }
    return result;
}

ARC_RESULT CRVXmlArchive::Close() {
    const ARC_RESULT result = sharedData_ && registers_ ? RegisterInSharedData(true) : ARC_S_OK;
    sharedData_ = nullptr;
    keptFile_.reset();
    document_.DestroyDocument();
    platform::UnloadXmlEngine(0);
    fileMutex_.Close();
    return result;
}

ARC_RESULT CRVXmlArchive::Save() {
    const Bytes content = SerializeDocument();
    if (keepsFileOpen_) {
        WriteKeptFile(content);
    } else {
        WriteArchiveFile(content);
    }
    return registers_ ? UpdateSharedDataOnSave() : ARC_S_OK;
}

void CRVXmlArchive::SetArchivePath(const std::wstring& path) {
    std::wstring defaultPath;
    if (path.empty()) {
        defaultPath = GetDefaultPath();
    } else if (HasDefaultFilePath()) {
        Guarded([&] { defaultPath = GetDefaultPath(); });
    }
    path_ = path.empty() ? defaultPath : path;
    atDefaultPath_ = CompareNoCase(path_, defaultPath) == 0;

    // The registry could not hold these, and the archive would fail every save without an entry.
    const auto requireFitForRegistry = [&](const std::wstring& text) {
        if (registers_) {
            xmlbind::RequireXmlText(text);
        }
    };
    requireFitForRegistry(identity_.userSid);
    requireFitForRegistry(path_);
    fullPath_ = FullArchivePath(path_);
    requireFitForRegistry(fullPath_);
}

void CRVXmlArchive::ApplyDisposition() {
    const bool exists = FileExists(fullPath_);
    switch (creationDisposition_) {
        case ARC_CREATE_NEW:
            Require(!exists, ARC_E_FILE_EXISTS);
            return CreateNewFile();
        case ARC_CREATE_ALWAYS:
            return CreateNewFile();
        case ARC_OPEN_EXISTING:
            return Require(exists, ARC_E_FILE_NOT_FOUND);
        case ARC_OPEN_ALWAYS:
            return exists ? void() : CreateNewFile();
        default:
            Fail(ARC_E_INVALID_ARG);
    }
}

void CRVXmlArchive::CreateNewFile() {
    CreateArchiveFolder(fullPath_);
    WriteFileSafely(fullPath_, SerializeDocument(), fileAttributes_, Writing::Create);
}

void CRVXmlArchive::ReloadDocument() {
    try {
        const Bytes content = keepsFileOpen_ ? ReadKeptFile() : ReadArchiveFile();
        // From here on the old document is out of date, and must not be saved over the file.
        document_.DestroyDocument();
        document_ = ParseArchive(content);
        timeStamp_ = GetUTCTimeStamp();
    } catch (...) {
        keptFile_.reset();
        throw;
    }
}

void CRVXmlArchive::LoadDocument() {
    ReloadDocument();
    try {
        ValidateDocument();
    } catch (...) {
        document_.DestroyDocument();
        throw;
    }
}

Bytes CRVXmlArchive::ReadArchiveFile() const {
    return ReadWholeFile(*OpenArchiveFile(fullPath_, kUseRead, kUseRead));
}

Bytes CRVXmlArchive::ReadKeptFile() {
    return ReadWholeFile(KeptFile());
}

void CRVXmlArchive::WriteArchiveFile(ByteSpan content) const {
    WriteFileSafely(fullPath_, content, fileAttributes_, Writing::Save);
}

void CRVXmlArchive::WriteKeptFile(ByteSpan content) {
    DiscardLeftoverOf(fullPath_);
    OverwriteFile(KeptFile(), content);
}

platform::File& CRVXmlArchive::KeptFile() {
    if (!keptFile_) {
        const bool writes = (desiredAccess_ & ARC_ACCESS_WRITE) != 0;
        const bool openedToWrite = (openAccess_ & ARC_ACCESS_WRITE) != 0;
        keptFile_ = OpenArchiveFile(fullPath_, writes ? kUseRead | kUseWrite : kUseRead,
                                    openedToWrite ? kUseRead : kUseRead | kUseWrite | kUseDelete);
    }
    return *keptFile_;
}

}  // namespace ZURARADir
