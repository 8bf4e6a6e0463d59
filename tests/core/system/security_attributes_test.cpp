#include "core/system/security_attributes.h"

#include <sddl.h>

#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

TEST(SecurityAttributes, TheOpenOnesHaveAPresentButNullList) {
    SECURITY_DESCRIPTOR descriptor;
    SECURITY_ATTRIBUTES attributes;
    ASSERT_TRUE(InitNullDaclSecurityAttributes(descriptor, attributes));
    EXPECT_THAT(attributes, testing::FieldsAre(sizeof attributes, &descriptor, TRUE));
    EXPECT_EQ(descriptor.Control, SE_DACL_PRESENT);
    EXPECT_EQ(descriptor.Dacl, nullptr);
}

TEST(SecurityAttributes, TheClosedOnesAdmitLocalSystemAndOneSid) {
    for (const std::wstring sid : {L"S-1-5-21-11-22-33-4444", L"BA"}) {
        const bool inherit = sid == L"BA";
        SECURITY_ATTRIBUTES attributes;
        ASSERT_TRUE(CreateSddlSecurityAttributes(attributes, sid, inherit));
        const platform::LocalMemory<void*> descriptor(attributes.lpSecurityDescriptor);
        EXPECT_THAT(attributes, testing::FieldsAre(sizeof attributes, testing::_, inherit));

        platform::LocalMemory<wchar_t*> text;
        ASSERT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor.get(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, platform::Out(text),
            nullptr));
        EXPECT_EQ(text.get(), L"D:(D;OICI;GA;;;BG)(A;OICI;GA;;;SY)(A;OICI;GA;;;" + sid + L")");
    }
}

TEST(SecurityAttributes, TextThatIsNotOneSidIsRefused) {
    for (const std::wstring& text : kNotOneSid) {
        SECURITY_ATTRIBUTES attributes = {0, &attributes, TRUE};
        EXPECT_FALSE(CreateSddlSecurityAttributes(attributes, text, false)) << text;
        EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_SID});
        EXPECT_EQ(attributes.lpSecurityDescriptor, nullptr);
    }
}

}  // namespace
}  // namespace ZURARADir::test
