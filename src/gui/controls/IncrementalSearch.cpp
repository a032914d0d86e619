/*
 * Collects typed keys into one search text, starting over after a pause of more than Pause
 * milliseconds.
 */
#include "IncrementalSearch.h"

namespace tarnwick {

QString IncrementalSearch::type(const QString &typed, quint64 msecs)
{
    if (msecs - m_lastKeyTime > Pause)
        m_text.clear();
    m_lastKeyTime = msecs;
    // A key that would make the text longer than MaxLength is dropped, but the text so far is
    // still returned.
    if (m_text.size() + typed.size() <= MaxLength)
        m_text += typed;
    return m_text;
}

} // namespace tarnwick
