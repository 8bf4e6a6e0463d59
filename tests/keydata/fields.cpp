#include "tests/keydata/fields.h"

namespace ZURARADir::test {
namespace {

constexpr std::uint32_t kStale = 99;

/// Outputs as a caller may pass them: still holding something else.
class Outputs {
public:
    /// Shows the outputs that a pattern names: t for the next text, n for the next number, b for
    /// the buffer and f for the flag. They are stale again afterwards.
    Answer Take(ARC_RESULT result, std::string_view pattern) {
        std::string shown;
        const std::wstring* nextText = text;
        const std::uint32_t* nextNumber = number;
        for (const char output : pattern) {
            shown += shown.empty() ? "" : " ";
            shown += output == 't'   ? Quoted(*nextText++)
                     : output == 'n' ? std::to_string(*nextNumber++)
                     : output == 'b' ? TakeBuffer()
                                     : testing::PrintToString(flag);
        }
        *this = {};
        return {result, shown};
    }

    static std::string Quoted(const std::wstring& ascii) {
        return '\'' + std::string(ascii.begin(), ascii.end()) + '\'';
    }

    static inline std::uint8_t staleBuffer[kStale];

    std::wstring text[5] = {L"stale", L"stale", L"stale", L"stale", L"stale"};
    std::uint32_t number[3] = {kStale, kStale, kStale};
    std::uint8_t* data = staleBuffer;
    std::uint32_t length = kStale;
    bool flag = true;

private:
    std::string TakeBuffer() const {
        if (data == staleBuffer) {
            return length == kStale ? "stale" : "stale with a new length";
        }
        if (!data) {
            return length == 0 ? "null" : "null with a length";
        }
        const std::unique_ptr<std::uint8_t[]> owned(data);
        std::string digits = "[";
        for (const std::uint8_t byte : Bytes(data, data + length)) {
            digits += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]};
        }
        return digits + ']';
    }
};

Fields Read(const CRvArcTssPsKeyDataSet& key, Outputs& o) {
    return {
        {"uuid", o.Take(key.GetUUID(o.text[0]), "t")},
        {"parent", o.Take(key.GetParentKeyInfo(o.text[0], o.text[1]), "tt")},
        {"blob", o.Take(key.GetBinaryKeyData(o.length, o.data, o.flag), "bf")},
        {"secret",
         o.Take(key.GetKeyMigrationSecret(o.data, o.length, o.number[0], o.number[1]), "bnn")},
        {"binding", o.Take(key.GetKeyBindData(o.length, o.data), "b")},
    };
}

Fields Read(const CRvArcTpmcpContainerDataSet& container, Outputs& o) {
    const auto key = [&](std::uint32_t id) {
        return o.Take(container.LookupKey(id, o.number[0], o.text[0], o.flag), "ntf");
    };
    return {{"name", o.Take(container.GetName(o.text[0]), "t")},
            {"first key", key(1)},
            {"second key", key(0xFFFFFFFF)}};
}

Fields Read(const CRvArcTpmcpDefaultContainerDataSet& container, Outputs& o) {
    return {{"name", o.Take(container.GetName(o.text[0]), "t")}};
}

Fields Read(const CRvArcTpmckKeyDataSet& key, Outputs& o) {
    const auto attribute = [&](std::uint32_t type, std::uint32_t objectClass) {
        return o.Take(key.GetAttribute(type, objectClass, o.data, o.length), "b");
    };
    return {{"id", o.Take(key.GetId(o.text[0]), "t")},
            {"uuid", o.Take(key.GetTcpaKeyUUID(o.text[0]), "t")},
            {"flags", o.Take(key.GetKeyFlags(o.number[0]), "n")},
            {"encrypt", attribute(kCkaEncrypt, kCkoPublicKey)},
            {"sign", attribute(kCkaSign, kCkoPrivateKey)},
            {"label", attribute(kCkaLabel, kCkoPublicKey)},
            {"private label", attribute(kCkaLabel, kCkoPrivateKey)}};
}

Fields ReadLabelledValue(const auto& object, Outputs& o) {
    return {{"id", o.Take(object.GetId(o.text[0]), "t")},
            {"label", o.Take(object.GetAttribute(kCkaLabel, o.data, o.length), "b")},
            {"value", o.Take(object.GetAttribute(kCkaValue, o.data, o.length), "b")}};
}

Fields Read(const CRvArcTpmckCertificateDataSet& certificate, Outputs& o) {
    return ReadLabelledValue(certificate, o);
}

Fields Read(const CRvArcTpmckDataDataSet& object, Outputs& o) {
    Fields fields = ReadLabelledValue(object, o);
    fields["encryption"] =
        o.Take(object.GetEncryptionProperties(o.number[0], o.number[1], o.number[2], o.text[0],
                                              o.text[1], o.text[2], o.data, o.length),
               "nnntttb");
    return fields;
}

Fields Read(const CRvArcTpmckCommonSymKeyDataSet& key, Outputs& o) {
    return {
        {"id", o.Take(key.GetKeyId(o.text[0]), "t")},
        {"encryption", o.Take(key.GetEncryptionProperties(o.number[0], o.number[1], o.text[0],
                                                          o.text[1], o.text[2], o.data, o.length),
                              "nntttb")}};
}

Fields Read(const CRvArcCapiCertDataSet& store, Outputs& o) {
    std::vector<std::wstring> thumbprints = {L"stale"};
    Answer list = {store.EnumCertificates(thumbprints), ""};
    for (const std::wstring& thumbprint : thumbprints) {
        list.outputs += Outputs::Quoted(thumbprint);
    }
    return {{"name", o.Take(store.GetStoreName(o.text[0]), "t")},
            {"thumbprints", list},
            {"ab", o.Take(store.GetCertificate(L"ab", o.data, o.length), "b")},
            {"AB", o.Take(store.GetCertificate(L"AB", o.data, o.length), "b")}};
}

Fields Read(const CRvArcTpmOwnerDataDataSet& owner, Outputs& o) {
    std::unique_ptr<std::uint8_t[]> value;
    const ARC_RESULT result = owner.GetData(o.text[0], o.text[1], o.text[2], o.text[3], o.text[4],
                                            o.number[0], value, o.length);
    if (value) {
        o.data = value.release();
    }
    return {{"data", o.Take(result, "tttttnb")}, {"present", {owner.HasData(), ""}}};
}

template <class DataSet, class... Others>
Fields ReadAsOneOf(const CRVBaseObject& object) {
    if constexpr (sizeof...(Others) > 0) {
        if (!dynamic_cast<const DataSet*>(&object)) {
            return ReadAsOneOf<Others...>(object);
        }
    }
    Outputs outputs;
    return Read(dynamic_cast<const DataSet&>(object), outputs);
}

}  // namespace

Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(digits.substr(0, 2)), nullptr, 16)));
    }
    return bytes;
}

std::ostream& operator<<(std::ostream& stream, const Answer& answer) {
    return stream << "result " << answer.result << ": " << answer.outputs;
}

Fields FieldsOf(const CRVDataRecord& record) {
    return ReadAsOneOf<
        CRvArcTssPsKeyDataSet, CRvArcTpmcpContainerDataSet, CRvArcTpmcpDefaultContainerDataSet,
        CRvArcTpmckKeyDataSet, CRvArcTpmckCertificateDataSet, CRvArcTpmckDataDataSet,
        CRvArcTpmckCommonSymKeyDataSet, CRvArcCapiCertDataSet, CRvArcTpmOwnerDataDataSet>(
        *record.GetDataPointer());
}

}  // namespace ZURARADir::test
