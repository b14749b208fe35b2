/*
 * Supplies local time, a steady millisecond count and seconds since the epoch from the system.
 */
#include "platform/SystemClock.h"

#include <QDateTime>
#include <chrono>

namespace ink {

LocalTime SystemClock::Now() const {
    // Date and time come from one reading, so midnight cannot fall between them.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

uint32_t SystemClock::TickCount() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // Keeps the low 32 bits, so the count wraps to 0 about every 49.7 days.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

int64_t SystemClock::SecondsSinceEpoch() const {
    return QDateTime::currentSecsSinceEpoch();
}

}  // namespace ink
