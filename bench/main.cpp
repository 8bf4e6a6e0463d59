#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "workload.h"

namespace ZURARADir::bench {
namespace {

struct Target {
    const char* benchmark;
    const char* floor = nullptr;
    double most = 0;
};

constexpr double kMostGrowth = 20;
constexpr double kMostMemory = 5;
constexpr Target kTargets[] = {
    {"OpenAndLookUpOne", "Parse", 3},
    {"Save", "Write", 2.5},
    {"AddAll", "Parse", 10},
    {"LookUpAll", "Parse", 6},
    {"EnumerateAll", "Parse", 6},
    {"ConfigStore"},
    {"CertificateStore"},
    {"ContainerStore"},
    {"TokenObjectStore"},
    {"Settings"},
    {"Certificates"},
    {"Tickets"},
    {"Linkages"},
};

/// Shows and keeps the medians, or the single runs where there are no repetitions.
class Medians final : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" || run.repetitions == 1) {
                times_[run.run_name.function_name][std::stoi(run.run_name.args)] =
                    run.GetAdjustedRealTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    /// A filter may have left runs out, and their ratios with them.
    void PrintRatios() {
        std::printf("\nAt N = %d, with the most that is allowed in brackets:\n", kLarge);
        for (const auto& [name, floor, most] : kTargets) {
            const double time = times_[name][kLarge];
            if (time == 0 || times_[name][kMedium] == 0) {
                continue;
            }
            std::printf("%-18s %7.1f ms %6.1f x N = %d (%g)", name, time,
                        time / times_[name][kMedium], kMedium, kMostGrowth);
            if (floor && times_[floor][kLarge] != 0) {
                std::printf(" %6.2f x %s (%g)", time / times_[floor][kLarge], floor, most);
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, std::map<int, double>> times_;
};

double PeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024;
}

/// The peak of a process never falls, so this runs in a fresh one.
void PrintPeakMemory() {
    const double idle = PeakBytes();
    ChangeOneKey(kLarge);
    const double used = PeakBytes() - idle;
    const auto size = static_cast<double>(std::filesystem::file_size(TssArchiveOf(kLarge)));
    std::printf("Peak memory of open, change and save: %.1f MB, %.2f x the file of %.1f MB (%g)\n",
                used / 1e6, used / size, size / 1e6, kMostMemory);
}

}  // namespace
}  // namespace ZURARADir::bench

int main(int argc, char** argv) {
    using namespace ZURARADir::bench;
    if (argc == 2 && argv[1] == std::string("--memory")) {
        PrintPeakMemory();
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    TssArchiveOf(kLarge);
    Medians medians;
    benchmark::RunSpecifiedBenchmarks(&medians);
    medians.PrintRatios();
    std::fflush(stdout);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    return std::system(("'" + self + "' --memory").c_str()) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
