#pragma once

namespace tarnwick {

class TMetaSection;

// Empties a section as if it had just been created: its children are
// replaced by those its class creates (values, lines and records gone). The
// lines read under the section that no element took stay, since no sheet
// shows them to be changed. The section itself stays in its
// place, so its Active flag and the tree node bound to it remain as they
// were; this is how a sheet that stores only what it shows starts over
// without unchoosing an alternative or leaving a node on a freed element.
// Meant for sections whose children have no tree nodes of their own.
void resetSection(TMetaSection &section);

} // namespace tarnwick
