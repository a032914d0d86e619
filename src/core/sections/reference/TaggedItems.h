#pragma once

#include "model/MetaItem.h"
#include "model/MetaLeaf.h"

namespace tarnwick {

// Nearly every leaf of the spatial reference section is mandatory.
template <FixedText tag, FixedText control = "", std::uint8_t obligation = Mandatory>
using TTaggedItem = MetaLeaf<TMetaItem, tag, control, obligation>;

template <FixedText tag, FixedText control = "", std::uint8_t obligation = Mandatory>
using TTaggedMemoItem = MetaLeaf<TMetaMemoItem, tag, control, obligation>;

} // namespace tarnwick
