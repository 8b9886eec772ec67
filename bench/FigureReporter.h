#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "SmokeRun.h"

// Google Benchmark's console table, followed by one line "figure NAME VALUE UNIT"
// for every benchmark that names a figure. A figure's value is the benchmark's
// real time per iteration, or the counter it names.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // No colours: the figure lines must start with "figure" for whoever reads them.
    FigureReporter() : ConsoleReporter(OO_Tabular) {}

    struct Figure {
        std::string name;
        std::string unit;
        // Empty: time per iteration in the unit (ms or us); otherwise this counter.
        std::string counter;
    };

    // Google Benchmark's Initialize; in a smoke run each benchmark stops after its first round.
    static void Initialize(int* argc, char** argv) {
        static std::vector<char*> arguments;
        static char firstRoundOnly[] = "--benchmark_min_time=0.000001";
        arguments.assign(argv, argv + *argc);
        if (SmokeRun()) arguments.push_back(firstRoundOnly);
        int count = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        benchmark::Initialize(&count, arguments.data());
    }

    void Add(const std::string& benchmark, Figure figure) {
        _figures[benchmark] = std::move(figure);
    }

    // A figure that is the real time of one benchmark over another's.
    void AddRatio(std::string name, std::string over, std::string under) {
        _ratios.push_back({std::move(name), std::move(over), std::move(under)});
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            _seconds[run.benchmark_name()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto it = _figures.find(run.benchmark_name());
            if (it == _figures.end()) continue;
            _lines += "figure " + it->second.name + " " + Value(run, it->second) + " " +
                      it->second.unit + "\n";
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : _ratios) {
            const auto over = _seconds.find(ratio.over), under = _seconds.find(ratio.under);
            if (over == _seconds.end() || under == _seconds.end() || under->second <= 0) continue;
            char text[64];
            std::snprintf(text, sizeof text, "%.4g", over->second / under->second);
            _lines += "figure " + ratio.name + " " + text + " x\n";
        }
        std::fputs(_lines.c_str(), stdout);
        std::fflush(stdout);
    }

private:
    static std::string Value(const Run& run, const Figure& figure) {
        double value = 0;
        if (!figure.counter.empty()) {
            const auto c = run.counters.find(figure.counter);
            value = c == run.counters.end() ? 0 : double(c->second);
        } else {
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            value = seconds * (figure.unit == "us" ? 1e6 : 1e3);
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.4g", value);
        return text;
    }

    struct Ratio {
        std::string name, over, under;
    };

    std::map<std::string, Figure> _figures;
    std::vector<Ratio> _ratios;
    // Real seconds per iteration of every benchmark run.
    std::map<std::string, double> _seconds;
    std::string _lines;
};
