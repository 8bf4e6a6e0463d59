// The other keyed stores, and the lists inside a data set. Only their growth is of interest.

#include <vector>

#include "workload.h"

namespace ZURARADir::bench {
namespace {

using Names = std::vector<std::wstring>;
constexpr std::uint8_t kBytes[] = {1, 2, 3, 4};

/// Fills a store, enumerates it and looks every record up.
template <TYPE_RV_ARCHIVE Kind, class DataSet>
void FillAndList(benchmark::State& state) {
    const auto archive = Open(Kind, L"empty-" + std::to_wstring(Kind) + L".xml", ARC_ACCESS_READ);
    for (auto _ : state) {
        const auto store = DefaultStore(archive);
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            auto* dataSet = new DataSet;
            const CRVDataRecord record(dataSet);
            Check(dataSet->SetPrimaryKey(KeyName(number)));
            Check(store->AddObject(record));
        }
        CRVArcDataSetIterator records(store.get());
        Check(records.GetAllObjects());
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            Check(store->LookupObject(*records->at(number), TYPE_RV_FILLMODE_FROM_ARCHIVE));
        }
    }
}

/// Fills a data set's list, enumerates it and reads every entry.
template <class DataSet, class Add, class Read>
void FillAndRead(benchmark::State& state, Add add, ARC_RESULT (DataSet::*list)(Names&) const,
                 Read read) {
    for (auto _ : state) {
        DataSet dataSet;
        for (std::int64_t number = 0; number < state.range(0); ++number) {
            Check(add(dataSet, KeyName(number)));
        }
        Names names;
        Check((dataSet.*list)(names));
        for (const std::wstring& name : names) {
            Check(read(dataSet, name));
        }
    }
}

void Settings(benchmark::State& state) {
    std::uint32_t value = 0;
    FillAndRead(
        state, [](auto& set, const auto& name) { return set.SetValueDWORD(name, L"value", 1); },
        &CRvArcConfigDataSet::EnumSettings,
        [&](auto& set, const auto& name) { return set.QueryValueDWORD(name, L"value", value); });
}

void Certificates(benchmark::State& state) {
    FillAndRead(
        state, [](auto& set, const auto& name) { return set.SetCertificate(name, kBytes, 4); },
        &CRvArcCapiCertDataSet::EnumCertificates,
        [](auto& set, const auto& name) { return set.HasCertificate(name); });
}

void Tickets(benchmark::State& state) {
    FillAndRead(
        state,
        [](auto& set, const auto& name) {
            return set.AddTicket(name, kBytes, 4, L"S-1-5-21-1", L"", name, kBytes, 4);
        },
        &CRvArcFeatureMigrationTicketsDataSet::EnumTickets,
        [](auto& set, const auto& name) { return set.HasTicket(name); });
}

void Linkages(benchmark::State& state) {
    std::wstring uri;
    FillAndRead(
        state, [](auto& set, const auto& name) { return set.AddURI(name, L"file:///a"); },
        &CRvArcLinkageListDataSet::EnumLinkageKeys,
        [&](auto& set, const auto& name) { return set.GetURI(name, uri); });
}

#define STORE_BENCHMARK(name, kind, DataSet) \
    BENCHMARK_TEMPLATE(FillAndList, kind, DataSet)->Name(name)->Apply(Sizes)

STORE_BENCHMARK("ConfigStore", TYPE_RV_ARCHIVE_CONFIG_USER, CRvArcConfigDataSet);
STORE_BENCHMARK("CertificateStore", TYPE_RV_ARCHIVE_CAPICERT_USER, CRvArcCapiCertDataSet);
STORE_BENCHMARK("ContainerStore", TYPE_RV_ARCHIVE_TPMCP_USER, CRvArcTpmcpContainerDataSet);
STORE_BENCHMARK("TokenObjectStore", TYPE_RV_ARCHIVE_TPMCK_USER, CRvArcTpmckDataDataSet);
BENCHMARK(Settings)->Apply(Sizes);
BENCHMARK(Certificates)->Apply(Sizes);
BENCHMARK(Tickets)->Apply(Sizes);
BENCHMARK(Linkages)->Apply(Sizes);

}  // namespace
}  // namespace ZURARADir::bench
