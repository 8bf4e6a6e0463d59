// What the same bytes cost without the library.

#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "workload.h"

namespace ZURARADir::bench {
namespace {

void Require(bool succeeded) {
    Check(succeeded ? ARC_S_OK : ARC_E_FAILED);
}

std::string ContentOf(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// In chunks, which is how Expat is fastest: it would first copy a whole document.
void Parse(benchmark::State& state) {
    constexpr std::size_t kChunk = 64 << 10;
    const std::string content = ContentOf(TssArchiveOf(state.range(0)));
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate(nullptr);
        XML_SetElementHandler(
            parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
        for (std::size_t start = 0; start < content.size(); start += kChunk) {
            const std::size_t size = std::min(kChunk, content.size() - start);
            Require(XML_Parse(parser, &content[start], static_cast<int>(size),
                              start + size == content.size()) == XML_STATUS_OK);
        }
        XML_ParserFree(parser);
    }
}

void Write(benchmark::State& state) {
    const std::string content = ContentOf(TssArchiveOf(state.range(0)));
    const std::string name = "floor-" + std::to_string(state.range(0));
    for (auto _ : state) {
        const int file = open("floor.tmp", O_WRONLY | O_CREAT | O_EXCL, 0600);
        Require(write(file, content.data(), content.size()) == std::ssize(content));
        Require(fsync(file) == 0 && close(file) == 0 && rename("floor.tmp", name.c_str()) == 0);
        const int folder = open(".", O_RDONLY | O_DIRECTORY);
        Require(fsync(folder) == 0 && close(folder) == 0);
    }
}

BENCHMARK(Parse)->Apply(Sizes);
BENCHMARK(Write)->Apply(Sizes);

}  // namespace
}  // namespace ZURARADir::bench
