#pragma once

namespace tarnwick {

// Whether a memo takes the focus when a rule of its sheet enables it.
enum class MemoFocus { Keep, TakeWhenEnabled };

} // namespace tarnwick
