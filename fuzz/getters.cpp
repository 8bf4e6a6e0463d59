/*
 * Turns an archive, a store or a data set into one text, so that two readings can be compared as
 * strings. For a data set, the common getters come first; then IfKind tests for one concrete class
 * after another and hands a Reader of that class to a lambda. The Reader works out storage from a
 * getter's signature, calls it, and appends its result, keys and outputs to the shared notes. The
 * text depends on the order of the calls, so two readings compare only if they make the same
 * sequence.
 */
#include "fuzz/getters.h"

#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace ZURARADir::fuzz {
namespace {

using Texts = std::vector<std::wstring>;

/// Attribute types and object classes, as PKCS#11 numbers them.
constexpr std::uint32_t kAttributes[] = {0x002, 0x003, 0x010, 0x011, 0x012, 0x080, 0x081, 0x082,
                                         0x086, 0x101, 0x102, 0x103, 0x104, 0x105, 0x106, 0x107,
                                         0x108, 0x10A, 0x10C, 0x110, 0x111, 0x163, 0x164, 0x165};
// Public and private key: a key data set is asked for the attributes of both.
constexpr std::uint32_t kKeyClasses[] = {2, 3};

/// What the seeds use where the library has nothing to enumerate with.
constexpr const wchar_t* kValueNames[] = {L"Number", L"Text", L"Bytes", L""};
constexpr std::uint32_t kContainerKeyIds[] = {1, 2};

/// Calls getters of one object, finds room for their outputs, and notes what they give.
template <class Object>
class Reader {
public:
    // Keeps references to both, so the object and the notes have to outlive the Reader.
    Reader(Object& object, std::wstring& notes) : object_(object), notes_(notes) {}

    /// The getter's first arguments are the keys, and the others its outputs.
    template <class Class, class... Parameters, class... Keys>
    auto Call(ARC_RESULT (Class::*getter)(Parameters...) const, const Keys&... keys) const {
        // Decaying the parameters turns references into plain values that a tuple can hold. With
        // QueryValueDWORD, setting and name fill the first two, and the rest wait for outputs.
        return CallWith<std::decay_t<Parameters>...>(getter, keys...);
    }
    template <class Class, class... Parameters, class... Keys>
    auto Call(ARC_RESULT (Class::*getter)(Parameters...), const Keys&... keys) const {
        // A pointer to a non-const member function has another type, so it needs this overload.
        return CallWith<std::decay_t<Parameters>...>(getter, keys...);
    }

    // The comma fold runs from left to right, so the notes follow the order of the arguments.
    void CallEach(auto... getters) const { (Call(getters), ...); }

    /// Calls the getters for every key that the enumerator lists.
    void CallForAll(auto enumerator, auto... getters) const {
        // List returns its own copy of the keys, which are also in the notes before the first
        // getter runs.
        for (const std::wstring& key : List(enumerator)) {
            (Call(getters, key), ...);
        }
    }

    // The class is optional: keys pass one, certificates and data none. One pass makes 48 calls,
    // two for each of 24 types.
    void CallForAttributes(auto... objectClass) const {
        for (const std::uint32_t type : kAttributes) {
            Call(&Object::HasAttribute, type, objectClass...);
            Call(&Object::GetAttribute, type, objectClass...);
        }
    }

    // Getting by type compiles only if the enumerator has exactly one list of texts among its
    // parameters.
    Texts List(auto enumerator) const { return std::get<Texts>(Call(enumerator)); }

private:
    template <class... Values, class... Keys>
    auto CallWith(auto getter, const Keys&... keys) const {
        // Value-initialized, so an output that a failing getter leaves alone is noted as zero,
        // null or empty and not as chance memory.
        std::tuple<Values...> values;
        [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
            ((std::get<kIndex>(values) = keys), ...);
        }
        (std::index_sequence_for<Keys...>());
        // Passes the elements themselves, so the getter writes into the tuple. The result is noted
        // first, then keys and outputs alike.
        std::apply(
            [&](Values&... value) {
                Note((object_.*getter)(value...));
                (Note(value), ...);
            },
            values);
        // List needs the texts. Raw byte pointers in here have already been freed by Note and must
        // not be used.
        return values;
    }

    // The line end keeps neighbours apart: "ab", "c" and "a", "bc" give different notes.
    void Note(const std::wstring& text) const { notes_ += text + L'\n'; }
    void Note(std::uint32_t number) const { Note(std::to_wstring(number)); }
    // Takes over the array and frees it with delete[] on return.
    void Note(std::uint8_t* bytes) const { Note(std::unique_ptr<std::uint8_t[]>(bytes)); }
    // Notes 1 for bytes and 0 for null, not the content.
    void Note(const std::unique_ptr<std::uint8_t[]>& bytes) const { Note(bytes != nullptr); }
    void Note(const Texts& texts) const {
        for (const std::wstring& text : texts) {
            Note(text);
        }
    }

    Object& object_;
    std::wstring& notes_;
};

template <class DataSet>
void IfKind(CRvArcExportBase& dataSet, std::wstring& notes, const auto& calls) {
    // A null from the cast means another class, and the lambda is not called. The tests do not
    // exclude each other, so a class derived from a tested one is read under both.
    if (auto* typed = dynamic_cast<DataSet*>(&dataSet)) {
        calls(Reader<DataSet>(*typed, notes));
    }
}

std::wstring AccountOf(const CRVObject& object) {
    return object.GetMachineSid() + L'\n' + object.GetMachineName() + L'\n' + object.GetUserSid() +
           L'\n' + object.GetUserName() + L'\n';
}

}  // namespace

std::wstring CallGetters(CRVArchive& archive) {
    std::wstring notes = AccountOf(archive) + archive.GetPath();
    // GetVersion throws a pointer when there is no version in the control data. Deleting it here
    // avoids a leak, and the notes go on without that text.
    try {
        notes += archive.GetVersion();
    } catch (CRVArcError* error) {
        delete error;
    }
    auto* control = new CRvArcControlDataSet;
    CRVDataRecord record(control);
    notes += std::to_wstring(archive.LookupObject(record, TYPE_RV_FILLMODE_FROM_ARCHIVE));
    Reader<CRvArcControlDataSet>(*control, notes).Call(&CRvArcControlDataSet::GetArchiveType);
    return notes;
}

std::wstring CallGetters(CRVStore& store) {
    std::wstring notes =
        AccountOf(store) + store.GetVersion() + std::to_wstring(store.GetStoreType());
    Reader<CRVStore>(store, notes)
        .CallEach(&CRVStore::GetBindingData, &CRVStore::GetModificationTime);
    return notes;
}

std::wstring CallGetters(CRvArcExportBase& dataSet) {
    std::wstring notes = AccountOf(dataSet) + dataSet.GetVersion();
    Reader<CRvArcExportBase>(dataSet, notes)
        .CallEach(&CRvArcExportBase::GetPrimaryKey, &CRvArcExportBase::GetModificationTime);
    IfKind<CRvArcTssPsKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetUUID, &T::GetParentKeyInfo, &T::GetBinaryKeyData,
                      &T::GetKeyMigrationSecret, &T::GetKeyBindData);
    });
    IfKind<CRvArcTpmcpContainerDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetName);
        // An id that the container lacks still adds the result of LookupKey to the notes.
        for (const std::uint32_t id : kContainerKeyIds) {
            read.Call(&T::LookupKey, id);
        }
    });
    IfKind<CRvArcTpmcpDefaultContainerDataSet>(
        dataSet, notes, []<class T>(Reader<T> read) { read.CallEach(&T::GetName); });
    IfKind<CRvArcTpmckKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetId, &T::GetTcpaKeyUUID, &T::GetKeyFlags);
        for (const std::uint32_t keyClass : kKeyClasses) {
            read.CallForAttributes(keyClass);
        }
    });
    IfKind<CRvArcTpmckCertificateDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetId);
        read.CallForAttributes();
    });
    IfKind<CRvArcTpmckDataDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetId, &T::GetEncryptionProperties);
        read.CallForAttributes();
    });
    IfKind<CRvArcTpmckCommonSymKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetKeyId, &T::GetEncryptionProperties);
    });
    IfKind<CRvArcCapiCertDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetStoreName);
        read.CallForAll(&T::EnumCertificates, &T::HasCertificate, &T::GetCertificate);
    });
    IfKind<CRvArcTpmOwnerDataDataSet>(
        dataSet, notes, []<class T>(Reader<T> read) { read.CallEach(&T::HasData, &T::GetData); });
    IfKind<CRvArcConfigDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::GetName);
        for (const std::wstring& setting : read.List(&T::EnumSettings)) {
            // Each setting is asked for four names in three types, so 12 calls, whatever type a
            // value was stored with.
            for (const wchar_t* name : kValueNames) {
                read.Call(&T::QueryValueDWORD, setting, name);
                read.Call(&T::QueryValueString, setting, name);
                read.Call(&T::QueryValueBinary, setting, name);
            }
        }
    });
    IfKind<CRvArcFeatureUPREnvDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        // Get is called even where Has reports nothing, so the answer for absent data is compared
        // too.
        read.CallEach(&T::HasUPREnvData, &T::GetUPREnvData, &T::HasHashPRTRPublicKey,
                      &T::GetHashPRTRPublicKey, &T::HasIdentifier, &T::GetIdentifier,
                      &T::HasKeyMigrationSecret, &T::GetKeyMigrationSecret, &T::HasOTPRecoveryData,
                      &T::GetOTPRecoveryData, &T::HasKeyRecoveryData, &T::GetKeyRecoveryData);
    });
    IfKind<CRvArcFeatureEmRecUserDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasOTPRecoveryData, &T::GetOTPRecoveryData, &T::HasKeyRecoveryData,
                      &T::GetKeyRecoveryData, &T::HasKeyMigrationSecret, &T::GetKeyMigrationSecret,
                      &T::HasHashEmTokenPubKey, &T::GetHashEmTokenPubKey);
    });
    IfKind<CRvArcFeaturePRTRPublicKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasPRTRPublicKey, &T::GetPRTRPublicKey);
    });
    IfKind<CRvArcFeatureEmTokenPubKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasEmTokenPubKey, &T::GetEmTokenPubKey);
    });
    IfKind<CRvArcFeatureTokenMigTicketDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasTokenMigTicket, &T::GetTokenMigTicket);
    });
    IfKind<CRvArcFeatureMigrationTicketsDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallForAll(&T::EnumTickets, &T::HasTicket, &T::GetTicket);
    });
    IfKind<CRvArcTokenPubKeyDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasTokenPubKey, &T::GetTokenPubKey, &T::GetTokenLabel);
    });
    IfKind<CRvArcTokenDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasTokenEncKey, &T::GetTokenEncKey, &T::HasTokenPubKey,
                      &T::GetTokenPubKey, &T::GetTokenLabel);
    });
    IfKind<CRvArcLinkageListDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallForAll(&T::EnumLinkageKeys, &T::HasURI, &T::GetURI);
    });
    IfKind<CRvArcMigDestInfoDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasDestPublicKey, &T::GetDestPublicKey);
    });
    IfKind<CRvArcPwdResetCodeDataSet>(
        dataSet, notes, []<class T>(Reader<T> read) { read.CallEach(&T::HasData, &T::GetData); });
    IfKind<CRvArcPwdResetUserDataDataSet>(dataSet, notes, []<class T>(Reader<T> read) {
        read.CallEach(&T::HasData, &T::GetData, &T::HasIdentifier, &T::GetIdentifier);
    });
    return notes;
}

}  // namespace ZURARADir::fuzz
