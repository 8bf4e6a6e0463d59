#pragma once

#include <functional>

#include "tests/keydata/fields.h"

namespace ZURARADir::test {

/// A hand-written archive.
struct SampleFile {
    TYPE_RV_ARCHIVE type;
    const char* fixture;
    const wchar_t* name;

    /// As an outline.
    std::string Content() const { return Outline(Fixture(fixture)); }
};

/// One kind of data set, and the record of that kind in a hand-written archive.
struct Sample {
    const char* name;
    SampleFile file;
    const wchar_t* key;  ///< Null for a kind of which a store has one.
    std::function<CRVDataRecord()> blank;

    /// The record, made with the setters, and what its getters say.
    std::function<CRVDataRecord()> filled;
    Fields fields;

    /// A record that takes its place in a store, and has none of its values.
    std::function<CRVDataRecord()> replacement;

    /// No more than a store needs to find the record.
    CRVDataRecord Query() const;
};

inline void PrintTo(const Sample* sample, std::ostream* stream) {
    *stream << sample->name;
}

extern const Sample kTssKey, kContainer, kDefaultContainer, kTokenKey, kTokenCertificate,
    kTokenData, kCommonKey, kCertificateStore, kOwnerData;

inline const auto kEverySample =
    testing::Values(&kTssKey, &kContainer, &kDefaultContainer, &kTokenKey, &kTokenCertificate,
                    &kTokenData, &kCommonKey, &kCertificateStore, &kOwnerData);

template <class DataSet = CRvArcExportBase>
DataSet& DataSetOf(const CRVDataRecord& record) {
    return dynamic_cast<DataSet&>(*record.GetDataPointer());
}

}  // namespace ZURARADir::test
