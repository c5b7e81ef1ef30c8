// Parts of the command line tested in the process: what a sweep visits, and
// how it ends when its output fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "csv_writer.h"
#include "out_buffer.h"
#include "sweep.h"
#include "sweep_range.h"

namespace {

// A sweep whose rows go to a file that takes nothing stops at the first
// block it cannot write, instead of designing every remaining point.
TEST(SweepOutput, StopsAtTheFirstFailedWrite) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> full(std::fopen("/dev/full", "w"), &std::fclose);
    ASSERT_NE(full, nullptr);
    const TSweepRange range = TSweepRange::Parse("u_in=6:15.99999:0.00001");
    ASSERT_EQ(range.Count(), 1'000'000);
    TOutBuffer out(full.get());
    const TField swept[] = {TField::u_in};
    TCsvWriter rows(out, swept);
    TDesignRun run;
    const TSweepTotals totals = RunSweep(run, {}, std::span(&range, 1), rows);
    EXPECT_TRUE(out.Failed());
    // The first block handed on holds 64 KiB: some hundred rows of csv.
    EXPECT_GT(totals.points, 10);
    EXPECT_LT(totals.points, 1000);
}

}  // namespace
