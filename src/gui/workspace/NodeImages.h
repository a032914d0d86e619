#pragma once

#include <QIcon>

namespace tarnwick {

// The pictures of the section tree, drawn as vectors. `image` is one of
// NodeImage, `overlay` one of NodeOverlay (drawn over the image), `state`
// one of NodeState.
QIcon nodeIcon(int image, int overlay = -1);
QIcon stateIcon(int state);

} // namespace tarnwick
