/*
 * Opens the input and saves it, checks that no value was lost, builds metadata from the opened
 * project, then opens and saves that first save again to compare the two.
 */
#include "ProjectRoundTrip.h"

#include "FixedPoint.h"
#include "LostValues.h"
#include "model/MetaTextWriter.h"

namespace tarnwick::fuzz {

namespace {

// Building runs for the faults it may meet; its text is not compared.
class DiscardingTextWriter : public MetaTextWriter {
protected:
    void flushChunk(std::string_view) override {}
};

} // namespace

std::string ProjectRoundTrip::openAndSave(std::string_view text)
{
    m_project.ReadText(text);
    StringTextWriter saved;
    m_project.writeProject(saved);
    return saved.text();
}

std::string ProjectRoundTrip::check(std::string_view bytes)
{
    const auto first = openAndSave(bytes);
    // A lost value is reported before building, so the later steps run only on inputs whose values
    // survived the first save.
    if (auto lost = describeLostValue(bytes, first); !lost.empty())
        return lost;
    DiscardingTextWriter built;
    m_project.writeMetadata(built);
    built.flush();
    const auto second = openAndSave(first);
    return describeNonFixedPoint("saving", first, second);
}

} // namespace tarnwick::fuzz
