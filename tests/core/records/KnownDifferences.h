#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::testing {

// Why a record does not come back as it was read.
enum class DifferenceCause {
    // The record holds a shape the schema forbids, which the program
    // repairs and reports when it reads the record.
    RepairOfAForbiddenShape,
    // A fault of the program, shown by the smallest fragment that has it;
    // the row goes when the fault is fixed.
    KnownFault,
};

struct KnownDifference {
    std::vector<std::string_view> Records;
    // Part of the element path of every difference the row explains, as
    // "eainfo/detailed/enttyp" or "Contact_Address/Address".
    std::string_view Where;
    DifferenceCause Cause;
    // What differs and why; for a fault, its fragment and what comes of it.
    std::string_view Reason;
    // What reading the record says of the repair; empty for a fault.
    std::string_view Reported;
};

// A difference between what a record held and what came back: the path the
// rows name, and what to show of it.
struct RecordDifference {
    std::string Path;
    std::string Description;
};

// Fails for every difference that no row of `known` explains for `record`,
// for every row of `record` that explains none (fixed, so the row must go),
// and for every repair that `readMessage` does not report.
inline void expectOnlyKnownDifferences(std::string_view record, const std::vector<RecordDifference> &differences,
                                       const std::vector<KnownDifference> &known, std::string_view readMessage)
{
    std::vector<const KnownDifference *> rows;
    for (const auto &row : known) {
        if (std::find(row.Records.begin(), row.Records.end(), record) != row.Records.end())
            rows.push_back(&row);
    }
    std::vector<bool> explainedAny(rows.size(), false);
    for (const auto &difference : differences) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const KnownDifference *candidate) {
            return difference.Path.find(candidate->Where) != std::string::npos;
        });
        if (row == rows.end())
            ADD_FAILURE() << difference.Description;
        else
            explainedAny[static_cast<std::size_t>(row - rows.begin())] = true;
    }
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_TRUE(explainedAny[index]) << "no longer differs, the row can go: " << rows[index]->Where;
        if (rows[index]->Cause == DifferenceCause::RepairOfAForbiddenShape) {
            EXPECT_NE(readMessage.find(rows[index]->Reported), std::string_view::npos)
                << "the repair at " << rows[index]->Where << " is not reported: " << readMessage;
        }
    }
}

} // namespace tarnwick::testing
