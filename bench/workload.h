#pragma once

#include <benchmark/benchmark.h>
#include <qorrvarc/qorrvarc.h>

#include <memory>
#include <stdexcept>
#include <string>

/// What the benchmarks share. Their files lie in the current folder.
namespace ZURARADir::bench {

inline constexpr int kMedium = 1'000;
inline constexpr int kLarge = 10'000;

inline void Check(ARC_RESULT result) {
    if (result != ARC_S_OK) {
        throw std::runtime_error("result " + std::to_string(result));
    }
}

inline void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100)->Arg(kMedium)->Arg(kLarge)->UseRealTime()->Unit(benchmark::kMillisecond);
}

/// A UUID of the usual length for each number.
std::wstring KeyName(std::int64_t number);

CRVArcArchiveWrapper Open(TYPE_RV_ARCHIVE type, const std::wstring& path, std::uint32_t access);
std::unique_ptr<CRVStore> DefaultStore(CRVArchive* archive);

/// The TSS archive of that many keys, which is written when it is first asked for.
std::wstring TssArchiveOf(std::int64_t keys);

/// Opens that archive, changes one key and saves.
void ChangeOneKey(std::int64_t keys);

}  // namespace ZURARADir::bench
