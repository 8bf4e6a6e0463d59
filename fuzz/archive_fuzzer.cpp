/*
 * Runs each fuzzer input through the archive library as a file and aborts when reading, writing
 * back and saving do not agree. Try writes the input into the Workplace, which lasts for the whole
 * run, and gives up if it does not open. Otherwise it reads the archive into one text, puts stores
 * and records back, reads again and saves. The file is then opened anew, and its text has to equal
 * the one taken just before the save.
 */
#include <qorrvarc/qorrvarc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/getters.h"

namespace ZURARADir::fuzz {
namespace {

namespace fs = std::filesystem;

// Ends the process with abort, which libFuzzer reports as a crash together with the input; unlike
// assert, it also works under NDEBUG.
void Demand(bool condition, const char* promise) {
    if (!condition) {
        std::cerr << "Broken promise: " << promise << '\n';
        std::abort();
    }
}

/// A manager with a folder and named objects of its own.
class Workplace {
public:
    Workplace() {
        std::string name = fs::temp_directory_path() / "qorrvarc-fuzz-XXXXXX";
        // mkdtemp replaces the X characters in place, so name holds the real path from here on.
        // The variables are set before the manager is created, so it starts out with this folder.
        Demand(mkdtemp(name.data()), "there is a temporary folder");
        folder_ = name;
        setenv("QORRVARC_RUNTIME_DIR", name.c_str(), 1);
        setenv("QORRVARC_COMMON_APPDATA", name.c_str(), 1);
        setenv("XDG_DATA_HOME", name.c_str(), 1);
        manager_ = ArcCreateInstance(TYPE_ARCACCESS_XML);
    }

    ~Workplace() {
        ArcReleaseInstance();
        fs::remove_all(folder_);
    }

    void Write(std::string_view content) const {
        // Opening truncates, so nothing of a longer earlier input remains, and the stream closes
        // before Open runs.
        Demand(bool(std::ofstream(File(), std::ios::binary) << content << std::flush),
               "the input can be written");
    }

    std::string Read() const {
        return (std::ostringstream() << std::ifstream(File(), std::ios::binary).rdbuf()).str();
    }

    /// Holds no archive if the file does not open. The account is that of the seeds.
    CRVArcArchiveWrapper Open() const {
        CRVArcArchiveWrapper archive(manager_);
        archive.OpenArchive(TYPE_RV_ARCHIVE_UNKNOWN, ARC_ACCESS_READ_WRITE, ARC_OPEN_EXISTING,
                            File().wstring(), L"S-1-5-21-1-2-3", L"S-1-5-21-1-2-3-1001");
        return archive;
    }

private:
    /// With both extensions the name suits every kind.
    fs::path File() const { return folder_ / "input.tpm.xml"; }

    fs::path folder_;
    IRVArcManagement* manager_;
};

/// Lists the stores of an archive and the records of each, and visits each store with its records.
void ForEachStore(CRVArchive* archive, const auto& visit) {
    CRVArcStoreIterator stores(archive);
    stores.GetAllStores();
    // These are copies that the iterator owns, so the visitor may replace stores in the archive
    // during the loop but must not keep a reference.
    for (CRVStore* store : *stores.operator->()) {
        CRVArcDataSetIterator records(store);
        records.GetAllObjects();
        visit(*store, *records.operator->());
    }
}

std::wstring ReadEverything(CRVArchive* archive) {
    std::wstring notes = CallGetters(*archive);
    ForEachStore(archive, [&](CRVStore& store, const auto& records) {
        notes += CallGetters(store);
        for (const CRVDataRecord* record : records) {
            notes += CallGetters(dynamic_cast<CRvArcExportBase&>(*record->GetDataPointer()));
        }
    });
    return notes;
}

void WriteEverythingBack(CRVArchive* archive) {
    ForEachStore(archive, [&](CRVStore& store, const auto& records) {
        for (CRVDataRecord* record : records) {
            store.LookupObject(*record, TYPE_RV_FILLMODE_FROM_ARCHIVE);
            store.RemoveObject(*record);
            store.AddObject(*record);
            store.SetObject(*record);
        }
        // The store came from this archive, so AddStore meets ARC_E_ALREADY_EXISTS; the changed
        // copy gets in through SetStore.
        archive->AddStore(store);
        archive->SetStore(store);
    });
    // Opens or creates the default store; a backup archive has none and is skipped.
    if (CRVStore* store = nullptr;
        archive->GetDefaultStore(store, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS) == ARC_S_OK) {
        archive->SetStore(*std::unique_ptr<CRVStore>(store));
    }
}

void Try(std::string_view input) {
    static const Workplace workplace;
    workplace.Write(input);
    CRVArcArchiveWrapper archive = workplace.Open();
    if (!archive) {
        return;
    }
    ReadEverything(archive);
    WriteEverythingBack(archive);
    const std::wstring written = ReadEverything(archive);
    const ARC_RESULT saved = archive.SaveArchive();
    archive.CloseArchive();

    archive = workplace.Open();
    Demand(archive, "a file that has opened opens again after a save");
    // After a failed save the file has to open, but its content is not compared.
    if (saved == ARC_S_OK) {
        Demand(ReadEverything(archive) == written, "the file holds what was saved");
        const std::string first = workplace.Read();
        Demand(archive.SaveArchive() == ARC_S_OK, "what was saved can be saved again");
        Demand(workplace.Read() == first, "a second save changes nothing");
    }
}

}  // namespace
}  // namespace ZURARADir::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZURARADir::fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
