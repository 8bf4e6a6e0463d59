#include "core/system/languages.h"

#include <map>

#include "tests/core/system/machine.h"

namespace ZURARADir::test {
namespace {

namespace fs = std::filesystem;

class Languages : public Machine {
protected:
    void Set(const std::wstring& name, const std::wstring& value) {
        SetText(name == L"Current" ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE,
                L"Software\\Velmorin\\Corvexa\\GUI\\Language", name, value, REG_SZ,
                KEY_WOW64_32KEY);
    }

    /// Starts with a file for every token and takes away each one that is chosen.
    std::vector<std::wstring> OrderOfChoice(LANGID language) {
        for (const wchar_t* token : {L"", L"A", L"B", L"C", L"D", L"E", L"US", L"GR", L"BR", L"PT",
                                     L"CH", L"CHT", L"SK", L"CS"}) {
            WriteBytes(FileFor(token), "");
        }
        std::vector<std::wstring> order;
        while (true) {
            std::wstring token = L"stale";
            const std::wstring file = SelectLanguageFile(language, FileFor(L"%s"), &token);
            if (file.empty()) {
                EXPECT_EQ(token, L"");
                return order;
            }
            EXPECT_EQ(file, FileFor(token));
            order.push_back(token);
            fs::remove(file);
        }
    }

    std::wstring FileFor(const std::wstring& token) { return PathOf(L"res" + token + L".dll"); }
};

TEST_F(Languages, AreTriedInOrder) {
    const struct {
        const char* what;
        LANGID language;
        std::map<std::wstring, std::wstring> registry;
        std::vector<std::wstring> order;
    } cases[] = {
        {"every source",
         0x0C07,
         {{L"Current", L"A"}, {L"0x0C07", L"B,C"}, {L"0x0007", L"D"}, {L"Default", L"E"}},
         {L"A", L"B", L"C", L"D", L"GR", L"E", L"US"}},
        {"unknown language", 0x0436, {}, {L"US"}},
        {"built-in list", 0x041B, {}, {L"SK", L"CS", L"US"}},
        {"built-in marker", 0x0416, {{L"Default", L"E"}}, {L"BR", L"E", L"US"}},
        {"built-in marker comes too late", 0x0C04, {{L"0x0004", L"D"}}, {L"D", L"CHT", L"US"}},
        {"other sub-language", 0x0816, {}, {L"PT", L"US"}},
        {"other Chinese", 0x0804, {}, {L"CH", L"US"}},
        {"registered marker",
         0x0407,
         {{L"0x0407", L"A,<skip_primary>,B"}, {L"0x0007", L"D"}, {L"Default", L"E"}},
         {L"A", L"E", L"US"}},
        {"marker spares the full list", 0x0404, {{L"0x0404", L"<SKIP_PRIMARY>"}}, {L"CHT", L"US"}},
        {"marker in a primary list",
         0x0407,
         {{L"0x0007", L"A,<SKIP_PRIMARY>,B"}},
         {L"A", L"B", L"GR", L"US"}},
        {"empty list", 0x0409, {{L"0x0409", L""}}, {L"", L"US"}},
        {"later empty tokens", 0x0409, {{L"0x0409", L"A,,B,"}}, {L"A", L"B", L"US"}},
        {"a choice is no list", 0x0409, {{L"Current", L"A,B"}, {L"Default", L"C,D"}}, {L"US"}},
        {"value too long", 0x0409, {{L"0x0409", L"A" + std::wstring(259, L',')}}, {L"US"}},
        {"longest value", 0x0409, {{L"0x0409", L"A" + std::wstring(258, L',')}}, {L"A", L"US"}},
    };
    for (const auto& [what, language, registry, order] : cases) {
        for (const auto& [name, value] : registry) {
            Set(name, value);
        }
        EXPECT_EQ(OrderOfChoice(language), order) << what;
        DeleteKeys();
    }
}

TEST_F(Languages, FillEveryPlaceholder) {
    fs::create_directory(Folder() / "GR");
    WriteBytes(Folder() / "GR/GR-GR.dll", "");
    EXPECT_EQ(SelectLanguageFile(0x0407, PathOf(L"%S/%s-%S.dll"), nullptr),
              PathOf(L"GR/GR-GR.dll"));
}

TEST_F(Languages, ATokenCannotLeadElsewhere) {
    fs::create_directories(Folder() / "lib/US/own");
    for (const char* file : {"res.dll", "lib/US/res.dll", "lib/US/own/res.dll", "lib/US/evil"}) {
        WriteBytes(Folder() / file, "");
    }
    const struct {
        const wchar_t* path;
        std::wstring token;
        const wchar_t* safeChoice;
    } cases[] = {
        {L"lib/%s/res.dll", L"..", L"US"},     {L"lib/%s/res.dll", L"US\\own", L"US"},
        {L"lib/%s/res.dll", L"US/own", L"US"}, {L"lib/US/%s", L"*", L""},
        {L"lib/US/%s", L"evi?", L""},          {L"lib/US/%s", L"<", L""},
    };
    for (const auto& [path, token, safeChoice] : cases) {
        Set(L"Current", token);
        std::wstring chosen;
        SelectLanguageFile(0x0409, PathOf(path), &chosen);
        EXPECT_EQ(chosen, safeChoice) << token;
    }

    const std::wstring file = PathOf(L"res.dll");
    Set(L"Current", file.substr(0, std::size("C:") - 1));
    EXPECT_EQ(SelectLanguageFile(0x0409, L"%s" + file.substr(std::size("C:") - 1), nullptr), L"");
}

TEST(LanguageTokens, NameTheLanguageOfTheirFirstRow) {
    const std::pair<const wchar_t*, LANGID> cases[] = {
        {L"US", 0x0409}, {L"cs", 0x0405}, {L"SK", 0x041B}, {L"LA", 0x040A}, {L"CHT", 0x0404},
        {L"CH", 0x0404}, {L"PT", 0x0416}, {L"KR", 0x0412}, {L"C", 0},       {L"", 0},
    };
    for (const auto& [token, language] : cases) {
        EXPECT_EQ(LangIdFromToken(token), language) << token;
    }
}

}  // namespace
}  // namespace ZURARADir::test
