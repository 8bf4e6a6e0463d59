// Nearly every change of random bytes ends in the XML parser, which is not ours. Most of these
// changes keep a file well-formed, and so reach the code behind it.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// libFuzzer's own mutator: it changes data in place, which must have room for maxSize bytes, and
// returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace ZURARADir::fuzz {
namespace {

using Random = std::minstd_rand;
using Pieces = std::vector<std::string_view>;

// Put in unescaped, hence the character references. Some lie just past a limit: 4294967296 is 2^32
// and 18446744073709551616 is 2^64, one more than 32 and 64 unsigned bits hold.
constexpr std::string_view kOddValues[] = {"",
                                           " ",
                                           "0",
                                           "-1",
                                           "+7",
                                           "0x10",
                                           "1e9",
                                           "true",
                                           "F",
                                           "0G",
                                           "=",
                                           "QQ==",
                                           "4294967296",
                                           "18446744073709551616",
                                           ".",
                                           "1.0",
                                           "2.0.0.1",
                                           "3.0.0.0",
                                           "&#13;&#10;&#9;",
                                           "&lt;&amp;&quot;",
                                           "&#x10FFFF;",
                                           "2026-02-30T24:00:00.5+14:00"};
constexpr std::string_view kOddAttributes[] = {" xmlns=''",
                                               " xmlns='urn:a'",
                                               " xmlns:QorTcpa='urn:a'",
                                               " xmlns:a='urn:a' a:Id='1'",
                                               " xsi:nil='true'",
                                               " xml:space='preserve'"};
constexpr std::string_view kOddContent[] = {"text",
                                            " ",
                                            "&#32;",
                                            "&#13;",
                                            "<!-- c -->",
                                            "<?a b?>",
                                            "<![CDATA[ ]]>",
                                            "<![CDATA[]]>",
                                            "<Unknown/>",
                                            "<QorTcpa:Id/>",
                                            "<xsi:a xsi:b=''/>"};

/// The pieces of a text that looks like XML, as views into it.
struct Outline {
    // Walks from tag to tag with a stack of the offsets of open elements. Names are not compared;
    // a closing tag ends the innermost open element. With the text 12 in an element a, the opening
    // tag at 0 is pushed, and the closing tag from 5 to 8 yields nine characters as the element
    // and the two from offset 3 as the value.
    explicit Outline(std::string_view xml) {
        std::vector<std::size_t> open;
        for (std::size_t start = xml.find('<'), end; (end = xml.find('>', start)) != xml.npos;
             start = xml.find('<', end)) {
            const std::string_view tag = xml.substr(start, end + 1 - start);
            // Zero characters long, but its position counts: replacing it inserts text there.
            gaps.push_back(xml.substr(end + 1, 0));
            if (tag[1] == '/' && !open.empty()) {
                elements.push_back(xml.substr(open.back(), end + 1 - open.back()));
                // The text since the previous tag; in an element with children, what follows the
                // last child.
                const std::size_t text = xml.rfind('>', start) + 1;
                values.push_back(xml.substr(text, start - text));
                open.pop_back();
            } else if (tag[1] != '?' && tag[1] != '!') {
                AddAttributes(tag);
                tag.ends_with("/>") ? elements.push_back(tag) : open.push_back(start);
            }
        }
    }

    void AddAttributes(std::string_view tag) {
        // Right behind the name, so an element without attributes can still receive one.
        attributes.push_back(tag.substr(tag.find_first_of(" />"), 0));
        // Goes from one pair of double quotes to the next. In a tag a with Id="1", the blank is at
        // 2 and the quotes at 6 and 8, giving seven characters as attribute and the 1 between as
        // value.
        for (std::size_t start = tag.find(' '), value, end;
             (value = tag.find('"', start)) != tag.npos &&
             (end = tag.find('"', value + 1)) != tag.npos;
             start = end + 1) {
            attributes.push_back(tag.substr(start, end + 1 - start));
            values.push_back(tag.substr(value + 1, end - value - 1));
        }
    }

    // Views into the text given to the constructor, which has to outlive the Outline and stay
    // unchanged; Mutated computes offsets from them.
    Pieces elements;
    Pieces attributes;  ///< With the blank before them, and an empty one for each element.
    Pieces values;      ///< Of attributes and of elements.
    Pieces gaps;        ///< The empty text after each tag.
};

// The pieces must not be empty, or the modulo divides by zero.
std::string_view OneOf(const auto& pieces, Random& random) {
    return pieces[random() % std::size(pieces)];
}

std::string WithOtherBytes(std::string_view text) {
    constexpr std::size_t kGrowth = 16;
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Room to grow: a value of 4 bytes can come back with up to 20, and an empty one with up to
    // 16.
    bytes.resize(text.size() + kGrowth);
    bytes.resize(LLVMFuzzerMutate(bytes.data(), text.size(), bytes.size()));
    return {bytes.begin(), bytes.end()};
}

/// Replaces one piece of the text, often by a piece of the donor.
std::string Mutated(std::string_view xml, std::string_view donor, Random& random) {
    const Outline own(xml);
    const Outline other(donor);
    // Checking two lists is enough: wherever an element was recorded, its opening tag has also
    // left an attribute and a gap.
    if (own.values.empty() || own.elements.empty() || other.values.empty() ||
        other.elements.empty()) {
        return WithOtherBytes(xml);
    }
    const std::string_view element = OneOf(own.elements, random);
    const std::string_view attribute = OneOf(own.attributes, random);
    const std::string_view value = OneOf(own.values, random);
    const std::string_view gap = OneOf(own.gaps, random);
    // Twelve changes are prepared and one is used, so about one in twelve works on the raw bytes
    // of the whole text. The first of a pair has to be a view into xml.
    const std::pair<std::string_view, std::string> changes[] = {
        {xml, WithOtherBytes(xml)},
        {element, ""},
        {element, std::string(element).append(element)},
        {element, std::string(OneOf(other.elements, random))},
        {gap, std::string(OneOf(other.elements, random))},
        {gap, std::string(OneOf(kOddContent, random))},
        {attribute, ""},
        {attribute, std::string(OneOf(other.attributes, random))},
        {attribute, std::string(OneOf(kOddAttributes, random))},
        {value, WithOtherBytes(value)},
        {value, std::string(OneOf(other.values, random))},
        {value, std::string(OneOf(kOddValues, random))},
    };
    const auto& [piece, replacement] = changes[random() % std::size(changes)];
    // The pointer difference is the offset of the piece. An empty piece at offset 9 makes this an
    // insertion at 9.
    return std::string(xml).replace(piece.data() - xml.data(), piece.size(), replacement);
}

std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* donor, std::size_t donorSize,
                                                 std::uint8_t* out, std::size_t maxSize,
                                                 unsigned seed) {
    Random random(seed);
    const std::string result = Mutated(TextOf(data, size), TextOf(donor, donorSize), random);
    // A result longer than maxSize is cut off, as may happen when an element is doubled; the
    // return value is the count copied.
    return result.copy(reinterpret_cast<char*>(out), maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    // Input, donor and output may be the same buffer, since the result is complete in a string of
    // its own before it is copied out.
    return LLVMFuzzerCustomCrossOver(data, size, data, size, data, maxSize, seed);
}

}  // namespace ZURARADir::fuzz
