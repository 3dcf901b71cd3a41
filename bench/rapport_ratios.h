#pragma once
// A console reporter that also keeps each benchmark's CPU time per iteration, so
// that a run can end with the ratios between benchmarks of that same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

class RapportRatios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                temps_[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints time(numerateur) / time(denominateur), both in the same unit.
    // CPU time: the machine is shared, and the work runs on one thread.
    void ratio(const char* titre, const std::string& numerateur, const std::string& denominateur) const
    {
        const auto n = temps_.find(numerateur);
        const auto d = temps_.find(denominateur);
        if (n == temps_.end() || d == temps_.end() || d->second <= 0) {
            std::printf("RATIO %s: not measured in this run\n", titre);
            return;
        }
        std::printf("RATIO %s: %.2f  (%.3f / %.3f)\n", titre, n->second / d->second, n->second, d->second);
    }

private:
    std::map<std::string, double> temps_;
};
