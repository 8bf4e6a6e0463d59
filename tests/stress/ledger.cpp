/*
 * Reads and writes a ledger so that a mixture of two saves is noticed. Each read goes through
 * WholeLedger, which adds up the writers' entries and checks the stored total and the ballast
 * against the sum. Enter builds on that checked ledger, so a torn one throws before it is changed.
 * The overloads for an archive work through its default store.
 */
#include "tests/stress/ledger.h"

namespace ZURARADir::test {
namespace {

constexpr wchar_t kLedger[] = L"Ledger";
constexpr wchar_t kTotal[] = L"Total";
constexpr wchar_t kEntries[] = L"Entries";
constexpr wchar_t kBallast[] = L"Ballast";

/// Many pages long, and by turns longer and shorter than the one before.
Bytes BallastFor(std::uint32_t total) {
    // Totals 1, 2 and 3 give 15,000, 20,000 and 10,000 bytes, each holding the low byte of the
    // total.
    return Bytes(10'000 + total % 3 * 5'000, static_cast<std::uint8_t>(total));
}

/// 0 where there is none.
std::uint32_t NumberOf(const CRvArcConfigDataSet& ledger, const std::wstring& setting,
                       const std::wstring& name) {
    std::uint32_t number = 0;
    const ARC_RESULT result = ledger.QueryValueDWORD(setting, name, number);
    Must(result == ARC_E_NOT_FOUND ? ARC_S_OK : result);
    return number;
}

/// Empty in a store that has none.
Record<CRvArcConfigDataSet> WholeLedger(CRVStore& store) {
    Record<CRvArcConfigDataSet> ledger(kLedger);
    const ARC_RESULT found = store.LookupObject(ledger, TYPE_RV_FILLMODE_FROM_ARCHIVE);
    if (found == ARC_E_NOT_FOUND) {
        return ledger;
    }
    Must(found);

    std::vector<std::wstring> settings;
    Must(ledger->EnumSettings(settings));
    std::uint32_t sum = 0;
    for (const std::wstring& setting : settings) {
        // The ledger's own setting has no entries value, so it adds 0 to the sum.
        sum += NumberOf(*ledger, setting, kEntries);
    }
    Blob ballast;
    Must(ledger->QueryValueBinary(kLedger, kBallast, ballast.data, ballast.length));
    if (sum != NumberOf(*ledger, kLedger, kTotal) || ballast.Value() != BallastFor(sum)) {
        throw std::runtime_error("the ledger is torn");
    }
    return ledger;
}

}  // namespace

std::uint32_t Total(CRVStore& store) {
    return NumberOf(*WholeLedger(store), kLedger, kTotal);
}

std::uint32_t Total(CRVArchive* archive) {
    return Total(*DefaultStore(archive));
}

std::uint32_t Enter(CRVStore& store, const std::wstring& writer) {
    const auto ledger = WholeLedger(store);
    const std::uint32_t total = NumberOf(*ledger, kLedger, kTotal) + 1;
    const Bytes ballast = BallastFor(total);
    Must(ledger->SetValueDWORD(kLedger, kTotal, total));
    Must(ledger->SetValueBinary(kLedger, kBallast, ballast.data(), ballast.size()));
    // A writer's first entry finds no value, which reads as 0, and is stored as 1.
    Must(ledger->SetValueDWORD(writer, kEntries, NumberOf(*ledger, writer, kEntries) + 1));
    Must(store.SetObject(ledger));
    return total;
}

std::uint32_t Enter(CRVArchive* archive, const std::wstring& writer) {
    const auto store = DefaultStore(archive);
    const std::uint32_t total = Enter(*store, writer);
    // Until here the entry is in the store object only; the file gets it at the next save of the
    // archive.
    Must(archive->SetStore(*store));
    return total;
}

}  // namespace ZURARADir::test
