/*
 * Runs a design through the session, keeps its fault text, and computes the design aids only when
 * they are asked for, each Run making the earlier ones out of date.
 */
#include "design_run.h"

#include "design_aids_table.h"
#include "fp_error.h"
#include "messages.h"

std::optional<TField> FieldNamed(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (FieldName(static_cast<TField>(i)) == name) return static_cast<TField>(i);
    return std::nullopt;
}

void TDesignRun::Run(const TBoxTexts& texts) {
    const std::string& fault = session_.TypeDesign(texts);
    fault_ = fault.empty() ? std::string() : FaultWithGloss(fault);
    aidsFresh_ = false;
}

const TResultTable& TDesignRun::Aids(bool standardValues) const {
    // A table with the standard values also serves a later request without them; asking for the
    // stress only and then for all computes again.
    if (!aidsFresh_ || (standardValues && !aidsWithStandardValues_)) {
        // The aids follow the last pass (DesignAidsTable).
        RefillDesignAidsTable(aids_, session_,
                              ComputeDesignAids(session_, session_.LastFault(), standardValues));
        aidsFresh_ = true;
        aidsWithStandardValues_ = standardValues;
    }
    return aids_;
}

std::span<const std::string> ResultLines(const TDesignRun& run) {
    std::span<const std::string> lines = run.Messages();
    // Only a prompt in last place is dropped, by shortening the view; the run's own lines stay.
    if (!lines.empty() && lines.back() == msg::Prompt) lines = lines.first(lines.size() - 1);
    return lines;
}
