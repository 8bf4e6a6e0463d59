#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/xml/members.h"
#include "platform/text.h"

namespace ZURARADir {

/// The elements of a member, found by the text of one attribute: exactly, and in constant time.
/// Elements without that attribute take no part. The library never writes a key twice; where
/// another program has, the last element is the one read and the first the one removed.
template <class Type>
class KeyedChildren {
public:
    KeyedChildren(xmlbind::ElementMember<Type> member, std::string_view keyName)
        : member_(std::move(member)), keyName_(keyName) {}

    bool Has(std::wstring_view key) const { return !Matches(key).empty(); }

    /// A handle without a node when there is none.
    Type Last(std::wstring_view key) const {
        const auto matches = Matches(key);
        return Type(matches.empty() ? nullptr : matches.back());
    }

    /// Every key in document order, as often as it occurs.
    std::vector<std::wstring> Keys() const {
        std::vector<std::wstring> keys;
        for (const Type& element : member_) {
            if (const auto key = KeyOf(element); key.Has()) {
                keys.push_back(key.Get());
            }
        }
        return keys;
    }

    /// An element with the key that is not yet in the tree.
    Type New(std::wstring_view key) const {
        const Type element = member_.New();
        KeyOf(element).Set(key);
        return element;
    }

    void Append(const Type& element) const { member_.Append(element); }

    Type LastOrAppend(std::wstring_view key) const {
        if (!Has(key)) {
            Append(New(key));
        }
        return Last(key);
    }

    /// False when there is none.
    bool RemoveFirst(std::wstring_view key) const {
        const auto matches = Matches(key);
        if (matches.empty()) {
            return false;
        }
        member_.Owner().RequireNode().Remove(*matches.front());
        return true;
    }

    void RemoveAll(std::wstring_view key) const {
        while (RemoveFirst(key)) {
        }
    }

    xmlbind::AttributeMember<xmlbind::xs::String> KeyOf(
        const xmlbind::XmlNodeHolder& element) const {
        return {element, keyName_};
    }

private:
    std::span<xmlbind::Node* const> Matches(std::wstring_view key) const {
        return member_.Owner().RequireNode().ChildrenWithKey(member_.Name(), keyName_,
                                                             platform::ToUtf8(key));
    }

    xmlbind::ElementMember<Type> member_;
    std::string_view keyName_;
};

}  // namespace ZURARADir
