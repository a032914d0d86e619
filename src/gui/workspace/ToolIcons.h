#pragma once

#include <QIcon>

namespace tarnwick {

// The pictures of the main window's tool buttons.
enum class ToolPicture { New, Open, Save, SaveAs, Copy, Find, FindNext, Build, Properties, ViewFile, Arrange };

QIcon toolIcon(ToolPicture picture);

} // namespace tarnwick
