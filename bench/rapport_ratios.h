// SPDX-FileCopyrightText: 2026 The Talvoreen developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
        const auto n = trouver(numerateur);
        const auto d = trouver(denominateur);
        if (n == temps_.end() || d == temps_.end() || d->second <= 0) {
            std::printf("RATIO %s: not measured in this run\n", titre);
            return;
        }
        std::printf("RATIO %s: %.2f  (%.3f / %.3f)\n", titre, n->second / d->second, n->second, d->second);
    }

    // Prints a processor time measured apart (same unit) / the processor
    // time per iteration of a benchmark.
    void premier(const char* titre, double temps, const std::string& denominateur) const
    {
        const auto d = trouver(denominateur);
        if (d == temps_.end() || d->second <= 0 || temps <= 0) {
            std::printf("RATIO %s: not measured in this run\n", titre);
            return;
        }
        std::printf("RATIO %s: %.2f  (%.3f / %.3f)\n", titre, temps / d->second, temps, d->second);
    }

    // True when the run measured the benchmark of that name.
    bool mesure(const std::string& nom) const { return trouver(nom) != temps_.end(); }

private:
    // The benchmark of that name, whatever the run's options appended to
    // it ("/iterations:8", "/min_time:1.000").
    std::map<std::string, double>::const_iterator trouver(const std::string& nom) const
    {
        for (auto it = temps_.begin(); it != temps_.end(); ++it) {
            if (it->first == nom || it->first.rfind(nom + "/", 0) == 0)
                return it;
        }
        return temps_.end();
    }

    std::map<std::string, double> temps_;
};
