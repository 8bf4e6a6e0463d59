#pragma once

#include <cstdint>
#include <string>

#include "tests/support/archives.h"

/// A ledger is a configuration record that counts entries, in total and for each writer, beside
/// ballast whose size and bytes follow from the total. So a mixture of two saves is no ledger.
namespace ZURARADir::test {

inline constexpr TYPE_RV_ARCHIVE kLedgerKind = TYPE_RV_ARCHIVE_CONFIG_SYSTEM;

/// The number of entries, 0 in a store without a ledger. Throws unless the ledger is whole.
std::uint32_t Total(CRVStore& store);
std::uint32_t Total(CRVArchive* archive);

/// Adds an entry and gives the new total. Nothing is saved.
std::uint32_t Enter(CRVStore& store, const std::wstring& writer);
std::uint32_t Enter(CRVArchive* archive, const std::wstring& writer);

}  // namespace ZURARADir::test
