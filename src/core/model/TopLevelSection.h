#pragma once

#include "MetaSection.h"

namespace tarnwick {

// When the build writes a top-level section: the mandatory ones whenever
// they are active, the others only once complete.
enum class TopLevelBuild { WhenActive, WhenComplete };

// A top-level section heads its part of a file at the left margin, with its
// children one TAB in, whatever level the caller passes. Project mode
// writes it even when inactive.
template <class Base, TopLevelBuild build>
class TopLevelSection : public Base {
public:
    using Base::Base;

    void WriteMetadata(MetaTextWriter &file, int) override
    {
        if (!this->Active || (build == TopLevelBuild::WhenComplete && this->FillState != fsComplete))
            return;
        this->writeAtMargin(file, TMetaSection::WriteMode::Build);
    }

    void WriteProject(MetaTextWriter &file, int) override
    {
        this->writeAtMargin(file, TMetaSection::WriteMode::Project);
    }

    bool headsItsPartAtTheMargin() const override { return true; }
};

} // namespace tarnwick
