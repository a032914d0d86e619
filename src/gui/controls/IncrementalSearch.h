#pragma once

#include <QString>

namespace tarnwick {

// Type-ahead in a drop-down list: keys typed without a pause of more than
// two seconds between them add up to one search text.
class IncrementalSearch {
public:
    // The search text after `typed` arrived at `msecs` (any monotonic
    // milliseconds, such as a key event's timestamp).
    QString type(const QString &typed, quint64 msecs);
    void clear() { m_text.clear(); }

private:
    static constexpr quint64 Pause = 2000;
    static constexpr qsizetype MaxLength = 32;

    QString m_text;
    quint64 m_lastKeyTime = 0;
};

} // namespace tarnwick
