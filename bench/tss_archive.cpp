#include <filesystem>
#include <numeric>
#include <vector>

#include "workload.h"

namespace ZURARADir::bench {
namespace {

constexpr TYPE_RV_ARCHIVE kKind = TYPE_RV_ARCHIVE_TSSPS_USER;
constexpr std::uint32_t kBlobLength = 560;

CRvArcTssPsKeyDataSet& KeyIn(const CRVDataRecord& record) {
    return *static_cast<CRvArcTssPsKeyDataSet*>(record.GetDataPointer());
}

CRVDataRecord NamedKey(std::int64_t number) {
    CRVDataRecord record(new CRvArcTssPsKeyDataSet);
    Check(KeyIn(record).SetUUID(KeyName(number)));
    return record;
}

CRVDataRecord FilledKey(std::int64_t number) {
    std::vector<std::uint8_t> blob(kBlobLength);
    std::iota(blob.begin(), blob.end(), static_cast<std::uint8_t>(number));
    CRVDataRecord record = NamedKey(number);
    Check(KeyIn(record).SetParentKeyInfo(KeyName(0), L"SYSTEM"));
    Check(KeyIn(record).SetBinaryKeyData(kBlobLength, blob.data()));
    return record;
}

void AddKeys(CRVStore& store, std::int64_t count) {
    for (std::int64_t number = 0; number < count; ++number) {
        Check(store.AddObject(FilledKey(number)));
    }
}

void ReadBlob(const CRVDataRecord& record) {
    std::uint8_t* blob = nullptr;
    std::uint32_t length = 0;
    bool verified = false;
    Check(KeyIn(record).GetBinaryKeyData(length, blob, verified));
    delete[] blob;
    Check(verified && length == kBlobLength ? ARC_S_OK : ARC_E_FAILED);
}

void LookUp(CRVStore& store, std::int64_t number) {
    CRVDataRecord record = NamedKey(number);
    Check(store.LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    ReadBlob(record);
}

void OpenAndLookUpOne(benchmark::State& state) {
    const std::wstring path = TssArchiveOf(state.range(0));
    for (auto _ : state) {
        const auto archive = Open(kKind, path, ARC_ACCESS_READ);
        LookUp(*DefaultStore(archive), state.range(0) / 2);
    }
}

void Save(benchmark::State& state) {
    auto archive = Open(kKind, TssArchiveOf(state.range(0)), ARC_ACCESS_READ_WRITE);
    for (auto _ : state) {
        Check(archive.SaveArchive());
    }
}

void AddAll(benchmark::State& state) {
    const auto archive = Open(kKind, TssArchiveOf(0), ARC_ACCESS_READ);
    for (auto _ : state) {
        AddKeys(*DefaultStore(archive), state.range(0));
    }
}

void LookUpAll(benchmark::State& state) {
    const auto store = DefaultStore(Open(kKind, TssArchiveOf(state.range(0)), ARC_ACCESS_READ));
    for (auto _ : state) {
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            LookUp(*store, number);
        }
    }
}

void EnumerateAll(benchmark::State& state) {
    const auto store = DefaultStore(Open(kKind, TssArchiveOf(state.range(0)), ARC_ACCESS_READ));
    for (auto _ : state) {
        CRVArcDataSetIterator records(store.get());
        Check(records.GetAllObjects());
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            ReadBlob(*records->at(number));
        }
    }
}

BENCHMARK(OpenAndLookUpOne)->Apply(Sizes);
BENCHMARK(Save)->Apply(Sizes);
BENCHMARK(AddAll)->Apply(Sizes);
BENCHMARK(LookUpAll)->Apply(Sizes);
BENCHMARK(EnumerateAll)->Apply(Sizes);

}  // namespace

std::wstring KeyName(std::int64_t number) {
    return L"00000000-0000-0000-0000-" + std::to_wstring(100'000'000'000 + number);
}

CRVArcArchiveWrapper Open(TYPE_RV_ARCHIVE type, const std::wstring& path, std::uint32_t access) {
    static IRVArcManagement* const manager = ArcCreateInstance(TYPE_ARCACCESS_XML);
    CRVArcArchiveWrapper archive(manager);
    Check(archive.OpenArchive(type, access, ARC_OPEN_ALWAYS, path, L"", L""));
    return archive;
}

std::unique_ptr<CRVStore> DefaultStore(CRVArchive* archive) {
    CRVStore* store = nullptr;
    Check(archive->GetDefaultStore(store, ARC_ACCESS_READ_WRITE, ARC_OPEN_ALWAYS));
    return std::unique_ptr<CRVStore>(store);
}

std::wstring TssArchiveOf(std::int64_t keys) {
    std::wstring path = L"keys-" + std::to_wstring(keys) + L".xml";
    if (!std::filesystem::exists(path)) {
        auto archive = Open(kKind, path, ARC_ACCESS_READ_WRITE);
        const auto store = DefaultStore(archive);
        AddKeys(*store, keys);
        Check(archive->SetStore(*store));
        Check(archive.SaveArchive());
    }
    return path;
}

void ChangeOneKey(std::int64_t keys) {
    auto archive = Open(kKind, TssArchiveOf(keys), ARC_ACCESS_READ_WRITE);
    const auto store = DefaultStore(archive);
    Check(store->SetObject(FilledKey(keys / 2)));
    Check(archive->SetStore(*store));
    Check(archive.SaveArchive());
}

}  // namespace ZURARADir::bench
